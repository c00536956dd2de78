// The measurement configuration window.
#include "app/TForm_Saisie_SourceConfigMesure.hpp"

#include "app/CatalogueUtilisateur.hpp"
#include "sources/TContexteApplication.hpp"

#include "app/TEtatCourant.hpp"
#include "app/TFrame_Graph_temps.hpp"
#include "common/Erreurs.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "geometry/TVecteur.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "sources/TSource.hpp"
#include "sources/TTypeDeSource.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lvx {

// Reuses the catalogue chooser's own button, combo and description as this window's widgets. OK
// stays enabled only while the chooser has a source ready, and an OK request goes through valide
// instead of closing the window directly.
TForm_Saisie_SourceConfigMesure::TForm_Saisie_SourceConfigMesure(TEtatCourant& etat,
                                                                 QWidget* parent)
    : QDialog(parent), FEtat(etat) {
    setObjectName(QStringLiteral("Form_Saisie_SourceConfigMesure"));
    setWindowTitle(libelle(352));
    auto* disposition = new QVBoxLayout(this);
    FChoix = new TChoixCatalogueUtilisateur(*this);
    BtnCatalogue = FChoix->BtnCatalogue;
    ComboSources = FChoix->ComboSources;
    MemoDescription = FChoix->MemoDescription;
    FChoix->placeEn(disposition);
    disposition->addWidget(MemoDescription, 1);
    disposition->addWidget(new QLabel(libelle(354), this));
    Frame_Graph_temps1 = new TFrame_Graph_temps(this);
    disposition->addWidget(Frame_Graph_temps1);
    Frame_Valide1 = new TFrame_Valide(this, &etat.modeCourant, false);
    Frame_Valide1->definitSujetAide(kSujetMesure);
    disposition->addWidget(Frame_Valide1);
    connect(FChoix, &TChoixCatalogueUtilisateur::sourceChoisie, this,
            [this] { Frame_Valide1->BitBtnOK->setEnabled(FChoix->sourcePrete()); });
    connect(Frame_Valide1, &TFrame_Valide::okDemande, this, [this] { valide(); });
}

TForm_Saisie_SourceConfigMesure::~TForm_Saisie_SourceConfigMesure() = default;

void TForm_Saisie_SourceConfigMesure::preparer() {
    // The exposure time starts from the time of route point 1 when the mobile route has at least
    // that index, and otherwise from 3600; for example, an empty route gives 3600.
    Frame_Graph_temps1->init_Temps(FEtat.posteMobileCourant.indiceMaxPoints() >= 1
                                       ? FEtat.posteMobileCourant.getTempsPoint(1)
                                       : 3600);
    // The chooser keeps its catalogue and choice between openings, so OK is set again from that
    // state on each preparation.
    Frame_Valide1->BitBtnOK->setEnabled(FChoix->sourcePrete());
}

int TForm_Saisie_SourceConfigMesure::executer() {
    preparer();
    return exec();
}

bool TForm_Saisie_SourceConfigMesure::ouvreCatalogue(const QString& chemin) {
    return FChoix->ouvreCatalogue(chemin);
}

void TForm_Saisie_SourceConfigMesure::choisitSource(int indice) {
    FChoix->choisitSource(indice);
}

void TForm_Saisie_SourceConfigMesure::placeConfigMesure(TSource& source, TPosteWMobil& poste,
                                                        double duree) {
    // Genre, angles and position are all set before the source's frame and centre are read below,
    // so the line of sight and the observer point follow this placement.
    source.initGenreSource(kGenreCatalogueUtilisateur);
    source.initInclinaison(90, 180, 90);
    source.positionne(TPoint3DLvx(0, 2, 2));
    const RcObservateur& obs = source.getTypeSource().getObservateurDeReference();
    // The instrument's line of sight, turned into the room frame with the source.
    TVecteur v, v_local;
    v.initVecteurUnitaireApartirDeObservateur(obs);
    v.dansNouveauRepere(source.getRepereSourceVersGeneral(), v_local);
    // The instrument stood at the reference distance on the axis of the emitting surfaces.
    const TPoint3DLvx c = source.getTypeSource().getCentreDansrepereSource();
    // The point lies at the reference distance along the source frame's z axis from the emitting
    // centre; for example, centre (0, 0, 0) and dist 0.5 give (0, 0, 0.5).
    const TPoint3DLvx q(c.getX(), c.getY(), c.getZ() + obs.dist);
    TPoint3DLvx p;
    q.dansRepereGeneral(source.getRepereSourceVersGeneral(),
                        source.getCentreSourceDansRepereGeneral(), p);
    double rx = 0, ry = 0, rz = 0;
    // The observer's rotation angles come from the line of sight once it is turned into the room
    // frame, so the observer looks the way the instrument did.
    v_local.retourneAnglesRotation(rx, ry, rz);
    // After these resets the route holds just the one point added next, with `duree` as its time.
    poste.trajetAZero();
    poste.valeurCalculeeAzero();
    poste.ajoutePoint(p, duree, rx, ry, rz);
}

// Returns without a word when no catalogue source is ready or there is no working source. On
// failure the error is shown and the window stays open. Only success closes it.
void TForm_Saisie_SourceConfigMesure::valide() {
    if (!FChoix->sourcePrete() || !FEtat.sourceCourante)
        return;
    try {
        // Built on a copy: a failure leaves the working source and route as they were.
        TSource essai(*FEtat.sourceCourante);
        FChoix->catalogue()->miseAJourSourceEnCours(lvx::contexteInstalle(), essai);
        TPosteWMobil poste(FEtat.posteMobileCourant);
        placeConfigMesure(essai, poste, Frame_Graph_temps1->Temps());
        // Both replacements come after every step that can throw, so either both change or neither
        // does.
        FEtat.sourceCourante->init(essai);
        FEtat.posteMobileCourant.init(poste);
    } catch (const std::exception& e) {
        afficheErreur(this, windowTitle(), texteException(e));
        return;
    }
    accept();
}

} // namespace lvx
