#pragma once
// The editor with its window: the Qt application around the main window.

namespace rw {

inline constexpr const char* kNoOpenGLMessage = "Error Trying to open Opengl32.dll and glu32.dll";

// Runs the editor until its main window closes; the exit code of the program. Without a usable
// OpenGL it says so and ends before any window appears.
int run_editor(int argc, char** argv);

// An OpenGL context can be made and draws: what both views need.
bool OpenGLUsable();

}  // namespace rw
