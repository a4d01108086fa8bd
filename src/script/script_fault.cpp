/*
 * Maps each ScriptFault to the fixed text the compiler reports, and decides which faults have the
 * offending line added to it.
 */
#include "script/script_fault.h"

namespace rw {

// Each message ends in "->" so the line added after it reads as pointed to. The views refer to
// string literals and stay valid for the program's life.
std::string_view fault_message(ScriptFault fault) {
    switch (fault) {
        case ScriptFault::kNone:
            return "";
        case ScriptFault::kInvalidCommand:
            return "Invalid Command:->";
        case ScriptFault::kMissingStartTrigger:
            return "Missing Start_trigger commando:->";
        case ScriptFault::kMissingEnd:
            return "Missing End() command:->";
        case ScriptFault::kNotEnoughParameters:
            return "Not enough parameters:->";
        case ScriptFault::kInvalidParameter:
            return "Invalid parameter:->";
        case ScriptFault::kRoomOutOfRange:
            return "Room out of range:->";
        case ScriptFault::kSectorOutOfRange:
            return "Sector out of range:->";
        case ScriptFault::kTriggerTooLong:
            return "Trigger too long:->";
        case ScriptFault::kTooManyStaticMeshes:
            return "Too many static meshes in the room:->";
        case ScriptFault::kTooManyLights:
            return "Too many lights in the room:->";
        case ScriptFault::kTooManyItems:
            return "Too many items:->";
        case ScriptFault::kFloorDataFull:
            return "Floor data full:->";
        case ScriptFault::kNoCopiedTrigger:
            return "No copied trigger in this level:->";
    }
    // Reached only for a value outside the enumerators, which gets no message.
    return "";
}

// "Not enough parameters" has always been reported without the line; callers show the line
// number beside it.
bool fault_names_line(ScriptFault fault) {
    return fault != ScriptFault::kNone && fault != ScriptFault::kNotEnoughParameters;
}

}  // namespace rw
