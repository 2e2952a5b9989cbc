#pragma once

// Names of the catalogue messages the session and the window show. Messages
// that a lower layer reports by itself are named there: the exchanges' progress
// texts in link/LinkHost.h, the file messages in files/FileMessages.h and
// files/FirmwareFile.h, the refusals of backup names in files/BackupFileName.h.
namespace tunbox::msg {

// Captions of the boxes.
inline constexpr int ErrorCaption = 10001;   // "Ошибка!"
inline constexpr int WarningCaption = 10009; // "Внимание!"
inline constexpr int SystemCaption = 10013;  // "Системное сообщение"

// Connecting, the link and leaving.
inline constexpr int LinkSendFailed = 10002; // "Невозможно отправить команду инициализации связи!"
inline constexpr int BadAnswerHeader = 10003; // "Неправильный заголовок полученного пакета!"
inline constexpr int BadAnswerCrc = 10004; // "Ошибка CRC в полученном пакете!"
inline constexpr int BreakSendFailed = 10007; // "Невозможно отправить команду разрыва связи!"
inline constexpr int NoUnit = 10008; // "Приборы марки Зорен отключены от линии USB!"
inline constexpr int SeveralUnits = 10010; // "Подключено более 1 прибора марки Зорен! ..."
inline constexpr int UnitFound = 10011; // "Обнаружен прибор марки Зорен на линии USB"
inline constexpr int ExitQuestion = 10012; // "Вы действительно хотите выйти?"
inline constexpr int LinkBroken = 10015; // "Связь с прибором разорвана"
inline constexpr int Connecting = 10061; // "Устанавливается связь с прибором..."
inline constexpr int Connected = 10064; // "Связь с прибором установлена"
inline constexpr int ConnectFailed = 10065; // "Не удалось установить связь с прибором!"
inline constexpr int LinkLost = 10083; // "Связь с прибором потеряна!"
inline constexpr int NoDataFromUnit = 10084; // "Не удалось получить данные из прибора!"
inline constexpr int UnitWriteFailed = 10085; // "Ошибка записи данных в прибор!"

// The unit's type texts.
inline constexpr int ReceiverType = 10005; // "Радиоприемное устройство (РПУ/РТР)"
inline constexpr int RelayModuleType = 10006; // "Модуль реле и оповещения (МРО)"

// Firmware.
inline constexpr int ReadingFirmwareFile = 10016; // "Идет чтение файла ПО..."
inline constexpr int FirmwareFileRead = 10021;    // "Файл ПО успешно прочитан"
inline constexpr int FirmwareWritten = 10023; // "ПО успешно записано в прибор"
inline constexpr int FirmwareRefused = 10024; // "ПО не записано в прибор!"
inline constexpr int ModeNeedsFirmware =
    10025; // "Выбранный режим работы прибора не соответствует ..."
inline constexpr int UpdateQuestion =
    10062; // "Обнаружена более новая версия ПО, чем в приборе! ..."
inline constexpr int NoNewFirmware = 10063; // "Новых версий ПО не найдено"
inline constexpr int NoFirmwareFiles =
    10066; // "В папке Base не найдено файлов ПО для данного режима прибора"
inline constexpr int WriteFirmwareQuestion =
    10116; // "Записать в прибор ПО версии %s из файла %s? ..."
inline constexpr int ChangeFamilyQuestion =
    10117; // "Файл %s содержит ПО для другого режима работы: прибор станет ..."

// Reading and writing the unit's memory.
inline constexpr int FactorySettingsSet = 10014; // "Заводские настройки установлены"
inline constexpr int SettingsRead = 10038; // "Настройки реле успешно считаны"
inline constexpr int BackupWritten = 10046; // "Резервная копия успешно записана в прибор"
inline constexpr int WritingSettings = 10047; // "Запись настроек реле в прибор..."
inline constexpr int SettingsWritten = 10048; // "Настройки реле успешно записаны"
inline constexpr int BackupRead = 10049; // "Резервная копия успешно считана"
inline constexpr int WriteCommandFailed =
    10050; // "Невозможно отправить команду инициализации записи!"
inline constexpr int DataNotWritten = 10053; // "Данные не записаны!"
inline constexpr int ReadCommandFailed =
    10054; // "Невозможно отправить команду инициализации чтения!"
inline constexpr int NoAnswer = 10056;     // "Нет ответа от прибора!"
inline constexpr int ReadCrcError = 10058; // "Ошибка CRC! Данные не считаны!"

// Settings and backup files.
inline constexpr int BackupDeleteStart = 10026; // "Удаление файла регистрации"
inline constexpr int BackupDeleteQuestion =
    10028; // "Вы уверены, что хотите удалить файл регистрации %s ?"
inline constexpr int BackupDeleted = 10029; // "Файл регистрации успешно удален"
inline constexpr int BadModuleAddress = 10030; // "Введено недопустимое значение номера модуля!"
inline constexpr int BackupLoadStart = 10031; // "Чтение сведений о регистрации из файла"
inline constexpr int BackupLoaded = 10033; // "Сведения о регистрации успешно считаны из файла"
inline constexpr int SettingsLoadStart = 10034; // "Чтение настроек реле из файла"
inline constexpr int BackupSaveStart = 10040; // "Сохранение сведений о регистрации в файл"
inline constexpr int OverwriteQuestion = 10042; // "Файл с таким именем уже существует! ..."
inline constexpr int BackupSaved = 10043; // "Сведения о регистрации успешно сохранены в файл"
inline constexpr int SettingsSaveStart = 10044; // "Сохранение настроек реле в файл"
inline constexpr int SettingsSaved = 10045; // "Настройки реле успешно сохранены в файл"
inline constexpr int SaveCancelled = 10068;   // "Сохранение файла отменено"
inline constexpr int DeleteCancelled = 10069; // "Удаление файла отменено"
inline constexpr int LoadCancelled = 10070;   // "Чтение файла отменено"
inline constexpr int NotBackupName = 10118; // "Имя файла %s не соответствует шаблону имени ..."

// Writes read back, the safety copy before a firmware upload, bad data from the unit.
inline constexpr int VerifyingData = 10102; // "Проверка записанных данных...%d %%"
inline constexpr int DataDiffers = 10103; // "Данные в приборе не совпадают с записанными (%s): ..."
inline constexpr int SettingsBlockName = 10104; // "настройки реле"
inline constexpr int RegistrationName = 10105;  // "память регистрации"
inline constexpr int SavingSafetyCopy =
    10106; // "Сохранение резервной копии перед записью ПО...%d %%"
inline constexpr int SafetyCopySaved = 10107; // "Резервная копия перед записью ПО сохранена: %s"
inline constexpr int UploadWithoutCopy =
    10108; // "Не удалось сохранить резервную копию ... Записать ПО без ...?"
inline constexpr int VersionNotUploaded =
    10109; // "Прибор сообщает версию ПО %s, а записан файл ПО версии %s!"
inline constexpr int WriteCopyBack =
    10110; // "Данные прибора отличаются от резервной копии ... Записать ...?"
inline constexpr int CopyKeptModeChanged =
    10111; // "Вместе с ПО изменился режим работы прибора ... Она сохранена: %s"
inline constexpr int BadUnitData = 10112; // "Ошибка в данных, считанных с прибора (Байт №%d=%d)."
inline constexpr int WriteFactorySettings =
    10113; // "Записать в прибор заводские настройки этой страницы?"

// The USB bus followed while no unit is connected.
inline constexpr int UnitPluggedIn = 10114; // "Прибор марки Зорен подключен к линии USB"
inline constexpr int UnitRemoved = 10115; // "Прибор марки Зорен отключен от линии USB"

inline constexpr int ProgramName = 10086; // "TunBox-RPU-KLT"

// Settings in words (the words ids are also named in model/SettingsDescription.h),
// comparisons and the commissioning report.
inline constexpr int NotChosenText = 10119;   // "не выбран"
inline constexpr int YesText = 10120;         // "да"
inline constexpr int NoText = 10121;          // "нет"
inline constexpr int OutputColumn = 10122;    // "Выход"
inline constexpr int SettingColumn = 10123;   // "Настройка"
inline constexpr int ByteColumn = 10124;      // "Байт"
inline constexpr int NoDifferences = 10125;   // "Различий нет"
inline constexpr int DifferenceCount = 10126; // "Различий: %d"
inline constexpr int DifferingBytes = 10127;  // "Различающихся байтов: %d"
inline constexpr int ConfCodes = 10128;       // "Код конфигурации: %s — %s"
inline constexpr int RegistrationNotInterpreted =
    10129; // "Программа не расшифровывает память регистрации: показан ..."
inline constexpr int PageSource = 10130;          // "Страница"
inline constexpr int UnitSource = 10131;          // "Прибор"
inline constexpr int RegistrationSubject = 10132; // "Память регистрации"
inline constexpr int ReleSubject = 10133;         // "Режимы реле и выхода ОК"
inline constexpr int RpuSubject = 10134; // "Режимы реле и выхода ОК (РПУ в автономном режиме)"
inline constexpr int ComparisonHeading = 10135; // "Сравнение (%s): %s и %s"
inline constexpr int ComparisonDone = 10136;    // "Сравнение выполнено. %s"
inline constexpr int ReadingForComparison = 10137; // "Чтение данных прибора для сравнения...%d %%"
inline constexpr int ChooseCompareFile = 10138; // "Выберите файл для сравнения"
inline constexpr int ChooseFirstFile = 10139; // "Выберите первый файл для сравнения"
inline constexpr int ChooseSecondFile = 10140; // "Выберите второй файл для сравнения"
inline constexpr int ComparisonSaveStart = 10141; // "Сохранение результатов сравнения"
inline constexpr int TextFileFilter = 10142; // "Текстовые файлы (*.txt)|*.txt"
inline constexpr int ComparisonSaved = 10143; // "Результаты сравнения сохранены в файл"
inline constexpr int ReportTitle = 10144; // "Протокол пусконаладочных работ"
inline constexpr int ReportProgram = 10145;  // "Программа:"
inline constexpr int ReportDate = 10146;     // "Дата и время:"
inline constexpr int ReportUnitType = 10147; // "Тип прибора:"
inline constexpr int ReportVersion = 10148;  // "Версия ПО:"
inline constexpr int ReportMode = 10149;     // "Режим работы прибора:"
inline constexpr int ReportConfCode = 10150; // "Код конфигурации:"
inline constexpr int RpuModeName = 10151; // "Радиоприемное устройство (РПУ)"
inline constexpr int RtrModeName = 10152; // "Ретранслятор + модуль реле (РТР)"
inline constexpr int MroModeName = 10153; // "Модуль реле и оповещения (МРО)"
inline constexpr int DemoUnit = 10154; // "Демонстрационный режим (без прибора)"
inline constexpr int ReportSite = 10155;      // "Объект:"
inline constexpr int ReportEngineer = 10156;  // "Инженер:"
inline constexpr int ReportSignature = 10157; // "Подпись:"
inline constexpr int ReadingForReport = 10158; // "Чтение данных прибора для отчёта...%d %%"
inline constexpr int ReportSaveStart = 10159; // "Сохранение отчёта в файл"
inline constexpr int PdfFileFilter = 10160;   // "Документы PDF (*.pdf)|*.pdf"
inline constexpr int ReportSaved = 10161;     // "Отчёт сохранён в файл %s"
inline constexpr int ReportPrinted = 10162;   // "Отчёт отправлен на печать"
inline constexpr int PrintCancelled = 10163;  // "Печать отменена"

// Help.
inline constexpr int HelpOpenFailed = 10067; // "Ошибка открытия файла помощи %s"

} // namespace tunbox::msg
