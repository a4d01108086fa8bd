// The main window's Help menu and "&Config": each shows its window, made when first asked for.

#include "shell/about_window.h"
#include "shell/config_window.h"
#include "shell/keys_window.h"
#include "shell/main_form.h"
#include "shell/readme_window.h"
#include "shell/window_places.h"

namespace rw {

void TForm1::Config1Click() {
    if (windows_.config == nullptr) windows_.config = new TFconfig(*this);
    windows_.config->ShowColourBits(colour_bits_);
    PlaceNearTopCentre(*windows_.config);
    // The driver strings it shows are those of the context current when it comes up.
    viewport_.MakeCurrent();
    dialogs().run_modal(*windows_.config);
}

void TForm1::Credits1Click() {
    if (windows_.about == nullptr) windows_.about = new TAboutBox(*this);
    dialogs().run_modal(*windows_.about);
}

void TForm1::KeysGuide2Click() {
    if (windows_.keys == nullptr) windows_.keys = new Tfkeys(*this);
    PlaceNearTopCentre(*windows_.keys);
    windows_.keys->show();
    windows_.keys->raise();
}

void TForm1::keysGuide1Click() {
    if (windows_.readme == nullptr) windows_.readme = new Tfreadme(*this);
    PlaceNearTopCentre(*windows_.readme);
    dialogs().run_modal(*windows_.readme);
}

}  // namespace rw
