// The result windows behind the main window's result commands.
#pragma once

namespace lvx {

class TSDIAppForm;

// Sets the main window's resultatPosteFixe, resultatPosteMobile, resultatGrille and listeFiltre.
void installeFenetresResultat(TSDIAppForm& fenetre);

} // namespace lvx
