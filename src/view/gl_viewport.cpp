/*
 * Binds a GL view to a ViewPanel and draws a scene through a display list. AttachPanel saves the
 * panel's previous event handlers, installs lambdas that run the viewport's own step and the saved
 * handler, then creates the context and sets the projection. Paint records DrawProc into the list
 * on the first paint after construction or Redraw and replays the list afterwards, between
 * BeginFrame and EndFrame. Pick reruns Paint in selection mode around the last mouse position and
 * keeps the nearest hit in PickedName. The mouse handlers turn right-button drags into rotation,
 * panning and zooming, then repaint.
 */
#include "view/gl_viewport.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rw {

namespace {

// Each viewport gets its own list number; the views share lists, so numbers must not repeat.
int32_t g_list_counter = 0;

constexpr double kNearPlane = 0.1;
constexpr double kFarPlane = 100.0;
constexpr double kPickRegion = 0.09;

}  // namespace

// The counter only grows, so the first viewport gets list 1, the next gets 2, and a destroyed
// viewport's number is not reused.
TGLViewport::TGLViewport() : list_number_(++g_list_counter) {}

TGLViewport::~TGLViewport() {
    // A context exists only after AttachPanel has run and before ReleaseContext.
    if (context_ready_) ReleaseContext();
}

void TGLViewport::AttachPanel(ViewPanel& panel) {
    panel_ = &panel;
    // The earlier handlers are kept before they are overwritten, so each lambda below can still
    // call them.
    saved_paint_ = panel.OnPaint;
    saved_resize_ = panel.OnResize;
    saved_click_ = panel.OnClick;
    saved_mouse_down_ = panel.OnMouseDown;
    saved_mouse_up_ = panel.OnMouseUp;
    saved_mouse_move_ = panel.OnMouseMove;
    // The saved paint handler runs first, and the viewport's frame is drawn after it.
    panel.OnPaint = [this] {
        if (saved_paint_) saved_paint_();
        Paint();
    };
    panel.OnResize = [this] {
        if (saved_resize_) saved_resize_();
        // The context is made current before the projection and viewport calls so they reach this
        // panel's context.
        MakeCurrent();
        SetProjection();
        Paint();
    };
    panel.OnClick = [this] {
        // Picking runs before the saved click handler, so that handler already sees the fresh
        // PickedName.
        if (!NoClickPick) Pick();
        if (saved_click_) saved_click_();
    };
    panel.OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) {
        // The viewport's drag state is updated before the saved handler runs, so the saved handler
        // sees the new view.
        PanelMouseDown(b, s, x, y);
        if (saved_mouse_down_) saved_mouse_down_(b, s, x, y);
    };
    panel.OnMouseUp = [this](MouseButton b, ShiftState s, int x, int y) {
        PanelMouseUp(b, s, x, y);
        if (saved_mouse_up_) saved_mouse_up_(b, s, x, y);
    };
    panel.OnMouseMove = [this](ShiftState s, int x, int y) {
        PanelMouseMove(s, x, y);
        if (saved_mouse_move_) saved_mouse_move_(s, x, y);
    };

    panel.SetupPixelFormat(ColorBits);
    // The context must be current while it is set up. context_ready_ is set before SetProjection
    // because SetProjection returns early without it.
    panel.make_current();
    gl->setup_context();
    context_ready_ = true;
    SetProjection();
    panel.done_current();
}

void TGLViewport::ReleaseContext() {
    if (panel_ != nullptr) {
        panel_->done_current();
        panel_->release_context();
    }
    context_ready_ = false;
}

void TGLViewport::MakeCurrent() {
    // Before AttachPanel or after ReleaseContext, this call does nothing.
    if (panel_ != nullptr && context_ready_) panel_->make_current();
}

void TGLViewport::SetTextureFilter(int kind) {
    // The kind is recorded even without a context, but GL is only told when a context exists.
    // Kinds 0, 1 and 2 map to the two filter flags, and any other kind changes nothing in GL.
    texture_filter_kind_ = kind;
    if (!context_ready_) return;
    switch (kind) {
        case 0:
            gl->texture_filters(false, false);
            break;
        case 1:
            gl->texture_filters(true, false);
            break;
        case 2:
            gl->texture_filters(true, true);
            break;
        default:
            break;
    }
}

void TGLViewport::perspective() {
    // The height is clamped to at least 1 to avoid a division by zero. For example, an 800 by 0
    // panel gives an aspect of 800.
    const int h = panel_ != nullptr ? std::max(panel_->panel_height(), 1) : 1;
    const int w = panel_ != nullptr ? panel_->panel_width() : 1;
    gl->perspective(kViewFieldOfView, static_cast<double>(w) / h, kNearPlane, kFarPlane);
}

void TGLViewport::SetProjection() {
    if (!context_ready_) return;
    // The projection is rebuilt from identity, so repeated calls, such as on each resize, do not
    // stack frustums.
    gl->matrix_mode(GlMatrixMode::kProjection);
    gl->load_identity();
    perspective();
    gl->viewport(0, 0, panel_->panel_width(), panel_->panel_height());
}

// Clears the frame and sets up the camera and the view's own scale and rotation.
void TGLViewport::BeginFrame() {
    // Both matrices are pushed, so EndFrame can restore the plain projection. The camera's
    // transform is applied on the projection matrix.
    gl->clear(clear_colour);
    gl->matrix_mode(GlMatrixMode::kProjection);
    gl->push_matrix();
    if (camera_ != nullptr) camera_->Apply(*gl);
    gl->matrix_mode(GlMatrixMode::kModelView);
    gl->push_matrix();
    gl->scale(view_scale[0], view_scale[1], view_scale[2]);
    gl->rotate(view_rotation[0], 1, 0, 0);
    gl->rotate(view_rotation[1], 0, 1, 0);
    gl->rotate(view_rotation[2], 0, 0, 1);
}

void TGLViewport::EndFrame() {
    gl->matrix_mode(GlMatrixMode::kModelView);
    // The matrices are popped in the reverse order of BeginFrame's pushes.
    gl->pop_matrix();
    gl->matrix_mode(GlMatrixMode::kProjection);
    gl->pop_matrix();
    gl->flush();
}

void TGLViewport::Paint() {
    if (!context_ready_) return;
    // During a pick the context is already current, and Pick releases it itself.
    if (!picking_) panel_->make_current();
    BeginFrame();
    // The list is compiled while DrawProc runs. The name stack starts with one entry, so load_name
    // calls inside the drawing replace its top.
    if (list_built_ == 0) {
        gl->new_list(static_cast<uint32_t>(list_number_));
        gl->init_names();
        gl->push_name(0);
        DrawProc();
        gl->end_list();
        list_built_ = 1;
    } else {
        // Later paints replay the recorded list under the current view scale, rotation and camera.
        gl->call_list(static_cast<uint32_t>(list_number_));
    }
    EndFrame();
    // A selection pass draws nothing visible, so it shows no frame.
    if (!picking_) panel_->swap_buffers();
    gl->flush();
    if (!picking_) panel_->done_current();
}

void TGLViewport::Redraw() {
    // Clearing the flag makes the next Paint record DrawProc again.
    list_built_ = 0;
    Paint();
}

void TGLViewport::BeginListPaint() {
    if (!context_ready_) return;
    // The context stays current and the list stays open until EndListPaint; list_built_ is left
    // unchanged.
    panel_->make_current();
    BeginFrame();
    gl->new_list(static_cast<uint32_t>(list_number_));
}

void TGLViewport::EndListPaint() {
    if (!context_ready_) return;
    gl->end_list();
    EndFrame();
    panel_->swap_buffers();
    gl->flush();
    panel_->done_current();
}

void TGLViewport::SetBoundsFromFigure(const tglfigure& figure) {
    for (size_t a = 0; a < 3; ++a) {
        // Converts the figure's local bounds to world bounds. For example, a local min x of -1
        // with position x 5 gives 4.
        bounds_min[a] = figure.bounds_min[a] + figure.position[a];
        bounds_max[a] = figure.bounds_max[a] + figure.position[a];
    }
}

void TGLViewport::FitToBounds() {
    // cx and cy are the middle of the bounds, and the eye stands 4 units beyond the far z bound.
    // Worked example: x bounds 2 to 12 give cx 7 and width 10.
    const double cx = (bounds_max[0] - bounds_min[0]) / 2 + bounds_min[0];
    const double cy = (bounds_max[1] - bounds_min[1]) / 2 + bounds_min[1];
    const double eye_z = bounds_max[2] + 4;
    const double width = std::abs(bounds_max[0] - bounds_min[0]);
    const double height = std::abs(bounds_max[1] - bounds_min[1]);
    // The scale makes the extent fit 6 units wide and 4 high, is never above 1, and the tighter
    // axis wins. In the example, width 10 gives fx 0.6; a height of 3 gives fy 1; so s is 0.6 and
    // the camera x is 4.2.
    const double fx = width > 6 ? 6 / width : 1;
    const double fy = height > 4 ? 4 / height : 1;
    const double s = fx < fy ? fx : fy;
    if (camera_ != nullptr) {
        camera_->SetX(static_cast<float>(cx * s));
        camera_->SetY(static_cast<float>(cy * s));
        camera_->SetZ(static_cast<float>(eye_z));
    }
    view_scale = {s, s, s};
    // Rotation and the drag baselines are reset, so the next drag starts from the fitted view.
    view_rotation = {0, 0, 0};
    drag_.rotating = false;
    drag_.zooming = false;
    drag_.rotation_at_start = {0, 0};
    if (camera_ != nullptr)
        drag_.camera_at_start = {static_cast<double>(camera_->GetX()),
                                 static_cast<double>(camera_->GetY())};
    drag_.scale_at_start = view_scale;
    last_x_ = last_y_ = 0;
}

// Each selection record is three words (name count, min depth, max depth) followed by its names.
// Example: buffer {1,50,60,7, 2,30,40,3,9} with 2 hits picks 7 at depth 50, then 9 at depth 30.
int32_t nearest_hit_name(std::span<const uint32_t> buffer, int hits) {
    if (hits <= 0) return 0;
    size_t at = 0;
    int32_t name = 0;
    uint32_t best_depth = 0;
    for (int hit = 0; hit < hits; ++hit) {
        // Stops before reading a record header that would run past the buffer.
        if (at + 3 > buffer.size()) return 0;
        const uint32_t names = buffer[at];
        const uint32_t min_depth = buffer[at + 1];
        // The check at 217 guarantees at least 3 words remain, so this subtraction cannot wrap.
        if (names > buffer.size() - at - 3) return 0;
        if (hit == 0 || min_depth < best_depth) {
            best_depth = min_depth;
            name = names == 0 ? 0 : static_cast<int32_t>(buffer[at + 3 + names - 1]);
        }
        at += 3 + names;
    }
    return name;
}

void TGLViewport::Pick() {
    if (!context_ready_) {
        PickedName = 0;
        return;
    }
    MakeCurrent();
    // picking_ makes Paint skip make_current, swap_buffers and done_current.
    picking_ = true;
    std::vector<uint32_t> buffer(kSelectionBufferSize, 0);
    const std::array<int, 4> viewport = gl->get_viewport();
    gl->select_buffer(buffer);
    gl->matrix_mode(GlMatrixMode::kProjection);
    gl->push_matrix();
    // Order matters: the pick matrix is loaded on an identity matrix before perspective, so it
    // narrows the frustum to a small region around the mouse.
    gl->render_mode_select();
    gl->load_identity();
    // The mouse y, counted from the top, becomes a GL window y counted from the bottom by
    // subtracting it from the viewport height.
    gl->pick_matrix(last_x_, viewport[3] - last_y_, kPickRegion, kPickRegion, viewport);
    perspective();
    Paint();
    gl->matrix_mode(GlMatrixMode::kProjection);
    gl->pop_matrix();
    // Leaving selection mode returns the hit count, which nearest_hit_name then reads from the
    // buffer.
    const int hits = gl->render_mode_render();
    PickedName = nearest_hit_name(buffer, hits);
    // Restores the normal full-view projection after the pick region.
    SetProjection();
    panel_->done_current();
    picking_ = false;
}

void TGLViewport::RotateBy(double dx, double dy, double dz) {
    const Vec3 delta{dx, dy, dz};
    for (size_t a = 0; a < 3; ++a) {
        view_rotation[a] += delta[a];
        // Angles snap rather than wrap. For example, 350 plus 20 gives 370, which becomes 0, and
        // -5 becomes 360.
        if (view_rotation[a] < 0) view_rotation[a] = 360;
        if (view_rotation[a] > 360) view_rotation[a] = 0;
    }
    // Updating the baseline lets a following mouse drag continue from this rotation.
    drag_.rotation_at_start = {view_rotation[0], view_rotation[1]};
}

void TGLViewport::ZoomBy(double dx, double dy, double dz) {
    const Vec3 delta{dx, dy, dz};
    for (size_t a = 0; a < 3; ++a) {
        view_scale[a] += delta[a];
        // Each scale is clamped at 0 so the view is never mirrored.
        if (view_scale[a] < 0) view_scale[a] = 0;
    }
    drag_.scale_at_start = view_scale;
}

void TGLViewport::PanelMouseDown(MouseButton, ShiftState shift, int x, int y) {
    // Right button alone starts a rotation. Right button with shift records the pan origin. Ctrl
    // with the right button is handled on mouse move.
    if (shift.right && !shift.shift && !shift.ctrl) {
        drag_.rotate_x = x, drag_.rotate_y = y;
        drag_.rotating = true;
    }
    if (shift.right && shift.shift) drag_.pan_x = x, drag_.pan_y = y;
}

void TGLViewport::PanelMouseMove(ShiftState shift, int x, int y) {
    last_x_ = x, last_y_ = y;
    if (drag_.rotating && !shift.shift) {
        // Horizontal motion turns about y and vertical motion about x, one unit per pixel. For
        // example, a start of 10 plus a 30-pixel drag right gives 40.
        view_rotation[1] = drag_.rotation_at_start[1] + (x - drag_.rotate_x);
        view_rotation[0] = drag_.rotation_at_start[0] + (y - drag_.rotate_y);
    }
    if (shift.right && shift.shift && camera_ != nullptr) {
        // 50 pixels move the camera one unit, and x moves opposite to the mouse. For example, a
        // drag of 100 pixels right gives the start x minus 2.
        camera_->SetX(static_cast<float>(drag_.camera_at_start[0] - (x - drag_.pan_x) / 50.0));
        camera_->SetY(static_cast<float>(drag_.camera_at_start[1] + (y - drag_.pan_y) / 50.0));
    }
    if (shift.right && shift.ctrl) {
        // The first ctrl-drag move records the origin and scale. After that, 100 pixels down add 1
        // to each axis's scale, never going below 0.
        if (!drag_.zooming) {
            drag_.zooming = true;
            drag_.scale_at_start = view_scale;
            drag_.zoom_x = x, drag_.zoom_y = y;
        }
        for (size_t a = 0; a < 3; ++a)
            view_scale[a] = std::max(drag_.scale_at_start[a] + (y - drag_.zoom_y) / 100.0, 0.0);
    }
    // Releasing ctrl ends the zoom, so the next ctrl drag takes a new origin.
    if (!shift.ctrl) drag_.zooming = false;
    // Repaints on every move, even when no drag is active.
    Paint();
}

void TGLViewport::PanelMouseUp(MouseButton, ShiftState, int, int) {
    drag_.rotating = false;
    drag_.zooming = false;
    // The baselines are saved so the next rotate or pan drag continues from the current view.
    drag_.rotation_at_start = {view_rotation[0], view_rotation[1]};
    if (camera_ != nullptr)
        drag_.camera_at_start = {static_cast<double>(camera_->GetX()),
                                 static_cast<double>(camera_->GetY())};
}

}  // namespace rw
