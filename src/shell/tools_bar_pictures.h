#pragma once
// The pictures of the tools bar's buttons, drawn by code so the program needs no image files
// for them: each hints at the window its button shows.

#include <QPixmap>

namespace rw {

enum class ToolsBarPicture {
    kRoomManager,
    kPrimaryGeometry,
    kSecondaryGeometry,
    kPortals,
    kTextures,
    kSectorProperties,
    kRenderOptions,
    kBuild,
    kStaticMeshes,
};

inline constexpr int kToolsBarPictureSize = 24;

// A kToolsBarPictureSize square picture with a transparent background.
QPixmap DrawToolsBarPicture(ToolsBarPicture picture);

}  // namespace rw
