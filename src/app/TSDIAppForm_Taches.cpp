// The main window's long operations: a task on the task thread behind the waiting window, the
// computation and the filter selection.
#include "app/TSDIAppForm.hpp"

#include "common/ExecutionParallele.hpp"
#include "exposure/TAvancement.hpp"
#include "exposure/TProjet.hpp"
#include "exposure/TravailCalcul.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/TForm_message_calcul.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QApplication>
#include <QLocale>

#include <exception>
#include <memory>

namespace lvx {

namespace {

QString texte(const std::string& s) {
    return QString::fromStdString(s);
}

std::string chemin(const QString& s) {
    return s.toStdString();
}

} // namespace

// --- Background tasks ----------------------------------------------------------------------------

std::string TSDIAppForm::executeTache(const QString& libelle, TExecuteurTaches::Travail travail,
                                      TAvancement* avancement) {
    TForm_message_calcul attente(this);
    attente.initLibelle(libelle);
    attente.suitAvancement(avancement);
    FAttente = &attente;
    FTacheFinie = false;
    FErreurTache = nullptr;
    // The end of the task comes back on the main thread: no window is touched from the task.
    if (!FControleur->lanceTache(std::move(travail))) {
        FAttente = nullptr;
        return chemin(QStringLiteral("cas non géré"));
    }
    if (!FTacheFinie)
        attente.exec();
    FControleur->attendTache();
    FAttente = nullptr;
    // The error is worded here, on the main thread, in the language of the windows.
    return texteErreur(FErreurTache);
}

void TSDIAppForm::finTache(std::exception_ptr erreur) {
    FTacheFinie = true;
    FErreurTache = erreur;
    if (FAttente)
        FAttente->termine();
    QApplication::beep();
}

// A computation of hours is refused, a long one asked about, before anything starts: the texts
// state the points, the sources and the estimated minutes.
bool TSDIAppForm::calculAccepte() {
    const TravailCalcul travail = travailDuLocal(*projetCourant());
    const AvisTravail avis = avisTravail(travail);
    if (avis == AvisTravail::court)
        return true;
    const QLocale l;
    const QString texte =
        (avis == AvisTravail::refuse ? erreur(14) : info(16))
            .arg(l.toString(static_cast<qlonglong>(travail.points)), l.toString(travail.sources),
                 l.toString(static_cast<qlonglong>(travail.evaluations())),
                 l.toString(static_cast<qlonglong>(travail.minutesEstimees(nombreThreads()))),
                 l.toString(static_cast<qlonglong>(borneFranchie(avis))));
    if (avis == AvisTravail::refuse) {
        FErreur(this, texte);
        return false;
    }
    return FQuestion(this, texte);
}

bool TSDIAppForm::calcule(TypeRefVLE referentiel) {
    if (!projetCourant())
        return false;
    if (!calculAccepte()) {
        Q_EMIT tacheTerminee(QString());
        return projetCourant()->getCalculEffectue();
    }
    TAvancement avancement;
    const TypeRefVLE ancien = projetCourant()->getRefVLE();
    const bool valides = projetCourant()->getCalculEffectue();
    projetCourant()->initRefVLE(referentiel);
    const std::string e =
        executeTache(info(2), travailLanceCalcul(*projetCourant(), &avancement), &avancement);
    // A cancelled computation may leave the former results standing: they keep the framework
    // they were computed under, never the one just asked for.
    if (avancement.annulationDemandee() && valides && projetCourant()->getCalculEffectue())
        projetCourant()->initRefVLE(ancien);
    if (!e.empty())
        FErreur(this, texte(e));
    if (!projetCourant()->getCalculEffectue())
        fermeRapportOuvert();
    else if (e.empty() && !avancement.annulationDemandee())
        FModifieHorsPile = true; // new results, saved with the project
    majModifie();
    TesteActivationBouton();
    Q_EMIT tacheTerminee(texte(e));
    return projetCourant()->getCalculEffectue();
}

bool TSDIAppForm::etablitListeFiltre(TypePoste typePoste) {
    if (!projetCourant())
        return false;
    const auto calcule = [&] { return projetCourant()->listeFiltreCalculee(typePoste); };
    if (calcule())
        return true;
    const TContexteApplication* contexte = TContexteApplication::installe();
    if (contexte == nullptr) {
        if (!FErreurInstallation.isEmpty())
            FErreur(this, FErreurInstallation);
        return false;
    }
    const std::string e =
        executeTache(info(3), travailListeFiltre(*projetCourant(), typePoste, *contexte), nullptr);
    if (!e.empty())
        FErreur(this, texte(e));
    TesteActivationBouton();
    Q_EMIT tacheTerminee(texte(e));
    return e.empty() && calcule();
}

} // namespace lvx
