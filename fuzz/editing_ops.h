#pragma once
// The byte language of the editing fuzzer, shared with the program that writes its seeds.
//
// An input is a project choice followed by operations until the bytes end:
//   byte 0       bits 0-1 the ProjectKind, bits 2-4 the game version of the sample project
//                (index into kSampleBuilds, taken modulo 7)
//   kPatchedSample: a patch count byte (at most kMaxPatches), then each patch: a 32-bit offset
//                into the sample project's plain content (modulo its size), a length byte (1 to
//                8) and that many bytes
//   kFuzzedProject: a 32-bit length, then that many bytes read as a project file (plain or
//                compressed); what the reader refuses ends the input
//   operations   an Op byte (modulo kOpCount) and its arguments, as listed beside each Op
// Reading past the end gives zeros, so every prefix of an input is an input.

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace rw::fuzz::editing {

enum ProjectKind : uint8_t {
    kSampleProject = 0,  // the bundled sample project
    kPatchedSample = 1,  // its plain content with bytes changed, as the reader accepts it
    kFuzzedProject = 2,  // project file bytes from the input
    kNewDocument = 3,    // File New: no rooms
};
inline constexpr int kMaxPatches = 16;

// Arguments: V a value (see below), B a byte, F a flag byte (odd = true), M a modifiers byte;
// 16-bit and 32-bit numbers are little-endian.
enum Op : uint8_t {
    kClick,                  // V name, M modifiers (bit 3: another button than the left)
    kKey,                    // B key (below kKeyTable's size: its key; otherwise V), M
    kCopyRoom,               //
    kPasteRoom,              //
    kPasteFloorBlock,        //
    kPasteCeilingBlock,      //
    kResetFloor,             //
    kResetCeiling,           //
    kApplyStepSounds,        //
    kApplyDeath,             //
    kUndo,                   //
    kRedo,                   //
    kReTextureRoom,          //
    kReTextureFloor,         //
    kReTextureWalls,         //
    kReTextureCeilings,      //
    kPutTextureTriangle,     // B triangle (modulo 4)
    kToggleApplyTextureAt,   // V side
    kSetPortalTriangle,      // V triangle
    kSendTo,                 // V side
    kLinkRooms,              // V side
    kNewProject,             //
    kPrepareAddRoom,         //
    kAddRoom,                //
    kPrepareRoomProperties,  //
    kEditRoomProperties,     // F the answer to the reset question
    kDeleteRoom,             // F the answer to the question
    kCloneRoom,              //
    kRoomListClick,          //
    kMakeRoomCurrent,        // V room
    kSetRoomPosition,        // B axis (modulo 3), V value
    kCenterCamera,           //
    kChooseShape,            // V shape
    kChooseDirection,        // F left-right
    kSetSelectMode,          // F down
    kSetStaticMeshMode,      // F down
    kResetAllSelection,      //
    kChooseAdjustSide,       // V side
    kChooseAdjustTriangle,   // V triangle
    kChooseSurface,          // F ceiling
    kStepAdjustSide,         //
    kStepAdjustTriangle,     //
    kAdjustFloor,            // V clicks
    kAdjustCeiling,          // V clicks
    kRandomFloor,            // V seed
    kRandomCeiling,          // V seed
    kMakeTrianglePairs,      // V split kind
    kSetRoomAbove,           // V room
    kSetRoomBelow,           // V room
    kSetRoomSide,            // V room
    kChooseStepSound,        // V choice
    kAddPortalView,          //
    kReplacePortalView,      //
    kDeleteLastPortalView,   //
    kPortalListClick,        //
    kPickOrnament,           // V index, F load
    kAddOrnament,            // V column, V row
    kMoveOrnament,           // V column, V row
    kReplaceOrnament,        //
    kRotateOrnament,         //
    kTurnOrnament,           //
    kDeleteOrnament,         //
    kSwapWithNeighbour,      //
    kMoveHeights,            // F up, F ceilings
    kSetTool,                // B ToolField (modulo kToolFieldCount), V value
    kSetDialogName,          // B length, that many bytes
    kSendTextureNumber,      // V number, B button (modulo 3), F shift
    kPanelMouseDown,         // B panel (modulo 4), V x, V y, B button, F shift
    kAnimatedListClick,      // V line
    kAnimatedFrameStep,      //
    kAnimatedPreviewClick,   // B button, F shift
    kBuildAnimatedList,      // 16-bit word count (modulo 2049), that many 16-bit words
    kSelectDefaultTextures,  //
    kPokeRoom,               // V room, V offset into the room record, B length (1 to 8), bytes
    kOpCount
};

// Every value the windows keep and the operations read, written straight by kSetTool with any
// value: the tool values, the room dialog's, the scene's render and adjuster choices, the
// primary shape and step sound choice, and the animated textures list's line and frame.
enum ToolField : uint8_t {
    kHighSel,
    kReplicateRows,
    kReplicateColumns,
    kLeftRight,
    kRoomAbove,
    kRoomSide,
    kRoomBelow,
    kClimbFront,
    kClimbBack,
    kClimbLeft,
    kClimbRight,
    kClimbCeiling,
    kDeath,
    kPutShapes,
    kPutPortals,
    kPutTextures,
    kPutClimbWalls,
    kPutStepSounds,
    kPutDeath,
    kTopFloor,
    kWallFloor,
    kTopCeiling,
    kWallCeiling,
    kApplyAtFront,
    kApplyAtBack,
    kApplyAtLeft,
    kApplyAtRight,
    kTriangle1IsPortal,
    kSide,
    kCeilingSurface,
    kTriangle,
    kMeshCount,
    kSelectedMesh,
    kHigh,
    kAlignment,
    kRed,
    kGreen,
    kBlue,
    kOrnamentRotation,
    kPortalRoom,
    kPortalWidth,
    kPortalHeight,
    kPortalType,
    kPortalLine,
    kRoomLine,
    kDialogRows,
    kDialogColumns,
    kDialogHeight,
    kDialogX,
    kDialogY,
    kDialogZ,
    kDialogTiledBoxes,
    kDialogWater,
    kDialogSky,
    kDialogOutdoor,
    kDialogQuicksand,
    kDialogAmbient,
    kDialogFloorTexture,
    kDialogFloorWallTexture,
    kDialogCeilingTexture,
    kDialogCeilingWallTexture,
    kDialogRebuild,
    kNeighbourRoom,
    kEditMode,
    kHideNeighbour,
    kMarkedSide,
    kMarkedTriangle,
    kCurrentShape,
    kStepSoundChoice,
    kAnimatedSelected,
    kAnimatedFrame,
    kToolFieldCount
};

// Modifier bits.
inline constexpr uint8_t kShift = 1, kCtrl = 2, kAlt = 4, kOtherButton = 8;

// The keys of the key table, and keys next to them that it leaves out.
inline constexpr std::array<int, 20> kKeyTable{13, 32, 33, 34, 36,  37,  38, 39, 40, 46,
                                               65, 81, 83, 87, 107, 109, 0,  35, 45, 187};

// Values: a tag byte. Tags below 128 are the small values tag - kSmallValueBias; tags 128 + i
// name kInterestingValues[i]; any tag above those is followed by four bytes, little-endian.
inline constexpr int32_t kSmallValueBias = 16;
inline constexpr uint8_t kInterestingTag = 128;
inline constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
inline constexpr std::array<int32_t, 44> kInterestingValues{
    127,  128,  149,  150,   151,   200,   201,    254,    255,     256,     999,
    1000, 1023, 1024, 1025,  2999,  3000,  3001,   3999,   4000,    4001,    4020,
    4039, 4040, 4041, 4999,  5000,  32767, 32768,  65535,  65536,   -17,     -128,
    -129, -255, -256, -1000, -3000, -4000, -32768, -65536, kIntMax, kIntMin, kIntMax - 1};
inline constexpr uint8_t kRawValueTag = 255;
static_assert(kInterestingTag + kInterestingValues.size() <= kRawValueTag);

// Writes inputs in this language (for the seeds).
class InputWriter {
  public:
    explicit InputWriter(uint8_t project_choice) { bytes_.push_back(project_choice); }

    InputWriter& byte(uint8_t b) {
        bytes_.push_back(b);
        return *this;
    }
    InputWriter& flag(bool f) { return byte(f ? 1 : 0); }
    InputWriter& u32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    InputWriter& value(int32_t v) {
        if (v >= -kSmallValueBias && v < 128 - kSmallValueBias)
            return byte(static_cast<uint8_t>(v + kSmallValueBias));
        for (size_t i = 0; i < kInterestingValues.size(); ++i)
            if (kInterestingValues[i] == v) return byte(static_cast<uint8_t>(kInterestingTag + i));
        byte(kRawValueTag);
        return u32(static_cast<uint32_t>(v));
    }
    InputWriter& op(Op o) { return byte(o); }
    InputWriter& tool(ToolField field, int32_t v) { return op(kSetTool).byte(field).value(v); }
    InputWriter& append(const std::vector<uint8_t>& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }

    const std::vector<uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

}  // namespace rw::fuzz::editing
