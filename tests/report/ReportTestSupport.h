#pragma once

#include "app/ProgramPaths.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <ostream>
#include <vector>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << "{\n";
    for (const QString& text : texts)
        *out << "  \"" << text.toStdString() << "\"\n";
    *out << '}';
}

namespace tunbox {

// The interface in English while it lives, as start-up makes it with "EN" in
// the settings file: the English module the build made, beside a program in a
// temporary folder with a language store of its own. The program's own texts
// are active again afterwards.
class EnglishInterface {
  public:
    EnglishInterface();
    ~EnglishInterface();
    EnglishInterface(const EnglishInterface&) = delete;
    EnglishInterface& operator=(const EnglishInterface&) = delete;

  private:
    QTemporaryDir dir_;
    ProgramPaths paths_;
};

// A settings image of 96 zeros with the given bytes set.
std::vector<quint32> Image(std::initializer_list<std::pair<int, quint32>> bytes);

} // namespace tunbox
