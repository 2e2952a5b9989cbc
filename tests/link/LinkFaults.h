#pragma once

#include "link/FaultingTransport.h"
#include "link/SimulatedFaults.h"

namespace tunbox {

// The faults the fault matrices lay on a link: a failing write or read call,
// and the simulated unit's answers going wrong.
enum class Fault { Write, Read, BadHeader, BadCrc, Refusal, Silence, BadMark, BadData };

// Arms fault: Write and Read fail the call-th call from now on transport, the
// others set the unit's faults.
inline void ArmFault(FaultingTransport& transport, SimulatedFaults& faults, Fault fault,
                     unsigned call) {
    switch (fault) {
    case Fault::Write:
        transport.FailWrite(call);
        break;
    case Fault::Read:
        transport.FailRead(call);
        break;
    case Fault::BadHeader:
        faults.badHeader = true;
        break;
    case Fault::BadCrc:
        faults.badCrc = true;
        break;
    case Fault::Refusal:
        faults.answerStatus = 1;
        break;
    case Fault::Silence:
        faults.silent = true;
        break;
    case Fault::BadMark:
        faults.wrongMarkByte = 1;
        break;
    case Fault::BadData:
        faults.changedStreamByte = 3;
        break;
    }
}

} // namespace tunbox
