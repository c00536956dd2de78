// The main window's long operations: a task on the task thread behind the waiting window, the
// computation and the filter selection.
#include "app/TSDIAppForm.hpp"

#include "common/Assertion.hpp"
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

namespace lvx {

namespace {

QString texte(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// --- Background tasks ----------------------------------------------------------------------------

Issue TSDIAppForm::executeOperation(const QString& libelle, TAvancement* avancement,
                                    const Lanceur& lance) {
    TForm_message_calcul attente(this);
    attente.initLibelle(libelle);
    attente.suitAvancement(avancement);
    FAttente = &attente;
    FTacheFinie = false;
    // The outcome comes back on the main thread, before the end of the task closes the window.
    Issue issue;
    if (!lance([&issue](const Issue& fin) { issue = fin; })) {
        FAttente = nullptr;
        return Issue::echec(std::make_exception_ptr(ErreurInterne("another task is running")));
    }
    if (!FTacheFinie)
        attente.exec();
    FControleur->attendTache();
    FAttente = nullptr;
    return issue;
}

Issue TSDIAppForm::executeTache(const QString& libelle, TExecuteurTaches::Travail travail) {
    return executeOperation(libelle, nullptr, [&](TControleurProjet::FinOperation fin) {
        return FControleur->lanceTache(std::move(travail), std::move(fin));
    });
}

void TSDIAppForm::finTache() {
    FTacheFinie = true;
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
    const Issue issue =
        executeOperation(info(2), &avancement, [&](TControleurProjet::FinOperation fin) {
            return FControleur->lanceCalcul(referentiel, avancement, std::move(fin));
        });
    montre(issue);
    if (!projetCourant()->getCalculEffectue())
        fermeRapportOuvert();
    else if (issue)
        FModifieHorsPile = true; // new results, saved with the project
    majModifie();
    TesteActivationBouton();
    Q_EMIT tacheTerminee(texte(issue.texte()));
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
    const Issue issue =
        executeOperation(info(3), nullptr, [&](TControleurProjet::FinOperation fin) {
            return FControleur->lanceListeFiltre(typePoste, *contexte, std::move(fin));
        });
    montre(issue);
    TesteActivationBouton();
    Q_EMIT tacheTerminee(texte(issue.texte()));
    return issue && calcule();
}

} // namespace lvx
