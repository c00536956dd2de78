// The spectrum and curve entry windows of the part buttons.
#include "editor/SaisieParties.hpp"

#include "editor/TChoixLoiCourbe.hpp"
#include "editor/TChoixSpectreCatalogue.hpp"

namespace lvx {

bool executeSaisieSpectre(QWidget& parent, const std::string& repAppli, TSpectreEtGeom& travail,
                          const ExecuteurDialogueEditeur& executeur) {
    TChoixSpectreCatalogue fenetre(&parent);
    fenetre.Init(repAppli, travail);
    return executeur(fenetre) == QDialog::Accepted;
}

bool executeSaisieCourbe(QWidget& parent, TCourbe& travail, bool /*modification*/,
                         const ExecuteurDialogueEditeur& executeur) {
    TChoixLoiCourbe fenetre(&parent);
    fenetre.InitCourbe(travail);
    return executeur(fenetre) == QDialog::Accepted;
}

} // namespace lvx
