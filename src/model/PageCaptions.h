#pragma once

#include "model/PageControls.h"
#include "model/PageState.h"
#include "model/SettingsLayout.h"

#include <QCoreApplication>
#include <QString>

#include <array>

namespace tunbox {

// The captions of the two settings pages, marked for the translation tools in
// one translation context and translated when shown. The pages show them on
// their controls; the settings described in words name what they describe by
// the same captions, so both always speak alike.
inline constexpr char SettingsPagesContext[] = "tunbox::SettingsPages";

// A caption of the settings pages in the current language.
QString SettingsText(const char* source);

// "Реле №1", "Реле №2" or "Выход ОК №1" in the current language.
QString OutputTitle(int output);

// The seven working modes, index = mode.
inline constexpr std::array<const char*, ModeCount> ModeCaptions = {
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "ПЦН тревога"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Контрольная лампа"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Взят/снят"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Звуковой"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Тревога"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Исполнительный"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Специальный"),
};

// Labels of the lists of the group "Дополнительно:" in OptionList order, then the
// hidden list "Управление реле".
inline constexpr std::array<const char*, OptionListCount + 1> ListCaptions = {
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Размыкание на время"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Замыкание на время"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Длительность извещения "),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Инверсный режим"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Управление реле"),
};

// Items of the inversion lists InvRele<o> and InvReleRPU<o>.
inline constexpr std::array<const char*, 2> InversionCaptions = {
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Нет "),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Да"),
};

inline constexpr char EventGroupCaption[] =
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Обрабатываемые извещения:");

// What tells the captions of the two pages apart.
struct PageCaptions {
    const char* relayModeTitle; // the mode group of outputs 1 and 2
    const char* okModeTitle;    // the mode group of output 3
    const char* bindingTitle;
    const char* bindingWord; // spoken with the number: "раздел 5"
    // The event boxes in page order (ReleEvent, RpuEvent).
    std::array<const char*, EventCount> events;
};

// "Режимы реле и выхода ОК": repeater and relay-module units.
inline constexpr PageCaptions ReleCaptions = {
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Режим работы реле:"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Режим работы выхода ОК:"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Привязки к разделам:"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "раздел"),
    {{
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Тревога/пожар (разделы)"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Вскрытие (разделы)"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Взятие по одному/Снятие по всем "),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Взятие по всем/Снятие по одному"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Неисправность (разделы)"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Неисправность РК (разделы)"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Неисправ. питания (разделы)"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Блокирование РК (оборуд-е)"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Вскрытие (оборуд-е)"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Собственное вскрытие"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Неисп. линии связи (оборуд-е)"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Неисправ. питания (оборуд-е)"),
    }},
};

// "Режимы реле и выхода ОК (РПУ в автономном режиме)": the receiver in autonomous work.
inline constexpr PageCaptions RpuCaptions = {
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Режим работы реле"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Режим работы выхода ОК"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Привязка к источникам информации (ИИ) №:"),
    QT_TRANSLATE_NOOP("tunbox::SettingsPages", "источник"),
    {{
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Тревога/пожар"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Неисправность (пожар ИИ)"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Внимание (пожар ИИ)"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Взятие по одному из ШС/Снятие"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Взятие по всем ШС/Снятие"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Неисправность питания ИИ"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Вскрытие ИИ"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Нет связи с ИИ"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Блокирование РК"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Неисправность питания РПУ"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Вскрытие РПУ"),
        QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Собств. вскрытие"),
    }},
};

} // namespace tunbox
