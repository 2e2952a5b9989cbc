#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <vector>

namespace tunbox {

class SessionCore;
class TransferFlow;

// A copy of what a firmware upload may cost the unit, made before every
// upload: the registration memory where the unit's kind has the backup page,
// the settings block where it has a settings page. Each is saved as a backup
// or settings file under "auto" in its folder ("reg/auto", "conf/auto"),
// named with the unit's version and the time, never replacing an older copy.
// After the upload the unit is checked: it must report the uploaded version,
// and when it runs firmware of the same family, an area that changed may be
// written back.
class SafetyCopy {
  public:
    SafetyCopy(SessionCore& core, TransferFlow& transfers) : core_(core), transfers_(transfers) {}

    // Reads and saves the copy of the unit that is connected now. When an area
    // cannot be read or saved the user is asked whether to upload without it;
    // false when the user declined: after a failed read the session is then
    // not connected (as after any failed read), after a failed save it stays
    // connected. The upload that follows sends image version uploadedVersion,
    // over the link as the main page opens it.
    bool Make(std::uint8_t uploadedVersion);
    // After the upload and the new connection: the version check, then the
    // areas read again and, where they differ from the copy, the question
    // whether to write the copy back (verified). The link is left as the
    // main page opens it.
    void CheckAfterUpdate();

    // The copies saved by the last Make, full paths.
    const QStringList& Files() const { return files_; }

  private:
    struct Area {
        std::uint8_t count;
        std::uint8_t address;
        std::size_t compared; // the bytes a file keeps and a comparison looks at
        int nameId;           // the area's name in messages
        int writtenId;        // the message of a write that holds
        std::vector<quint32> copy;
    };

    std::vector<Area> AreasOfUnit() const;
    // Saves area's copy; the path, or empty after the user was told why not.
    QString Save(const Area& area, const QString& stamp, QString* failure);
    // Asks whether to upload without the copy, reason saying what failed.
    bool UploadWithout(const QString& reason);
    // Breaks the link and initialises it anew with command. The unit's
    // blocks are read over a link opened as the pages open theirs
    // (CmdLinkPages); an upload goes over one opened as the main page opens
    // it (CmdLink). False, the failure shown and the session not connected,
    // when the unit does not take part.
    bool ReopenLink(std::uint8_t command);
    // The areas read again after an upload and written back where they
    // changed, when the user agrees.
    void OfferWriteBack();

    SessionCore& core_;
    TransferFlow& transfers_;
    int family_ = -1;
    std::uint8_t uploadedVersion_ = 0;
    std::vector<Area> areas_;
    QStringList files_;
};

} // namespace tunbox
