#pragma once

#include "session/Prompts.h"

#include <vector>

namespace tunbox {

// Why an operation did not end as the user wanted.
enum class Failure {
    None,     // done
    Unit,     // the unit failed or refused an exchange
    File,     // a file was refused or could not be read or written
    NoUnit,   // no unit, or more than one, on the bus
    Declined, // the user answered No or cancelled a dialog
};

// One text an operation showed: on the status line or in a box.
struct Shown {
    // Box: a message with only an OK button; Question: a box answered Yes or
    // No, whatever its icon.
    enum class Where { Status, Box, Question };
    Where where = Where::Status;
    Note note;
    MessageIcon icon = MessageIcon::Information; // of a box
};

// What became of one operation: whether it did its work, and every text it
// showed, in order (the exchanges' progress texts aside). What it changed is
// in the session's state.
struct Outcome {
    Failure failure = Failure::None;
    std::vector<Shown> shown;

    bool Ok() const { return failure == Failure::None; }
};

} // namespace tunbox
