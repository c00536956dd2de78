// The project behind the main window.
#include "app/TControleurProjet.hpp"

#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TAvancement.hpp"
#include "exposure/TProjet.hpp"
#include "report/TDocRTFLumivex.hpp"
#include "sources/TContexteApplication.hpp"

#include <QFileInfo>
#include <QMetaObject>
#include <QSettings>
#include <QUndoStack>

#include <utility>

namespace lvx {

namespace {

// The recent list is cut to this many entries, the newest kept, each time a file is added to it.
constexpr int kNbProjetsRecents = 8;
const QString kCleRecents = QStringLiteral("projetsRecents");

// Each call builds a new QSettings object on the same organisation and application names, so the
// reader projetsRecents and the writer ajouteProjetRecent share one stored list.
QSettings reglages() {
    return QSettings(QStringLiteral("Lumivex"), QStringLiteral("Lumivex4"));
}

// The folder of a file, ending with a separator, as the project expects it.
std::string dossierDe(const QString& fichier) {
    // absolutePath() has no trailing separator, and the project joins folder and file name by
    // plain concatenation (as enregistre does): "/data/p/room.QZ3" gives "/data/p/".
    return (QFileInfo(fichier).absolutePath() + QLatin1Char('/')).toStdString();
}

// Any exception, of any type, becomes an Erreur outcome holding it as thrown, so none leaves these
// operations; a normal return gives the default outcome, Fait.
template <typename F> Issue essaie(F&& operation) {
    try {
        operation();
        return {};
    } catch (...) {
        return Issue::echec(std::current_exception());
    }
}

} // namespace

TControleurProjet::TControleurProjet(std::string racine, QObject* parent)
    : QObject(parent), FRacine(std::move(racine)) {}

TControleurProjet::~TControleurProjet() {
    // The running task works on the project and its completion captures this object, so it must
    // end before the members go.
    FExecuteur.attend();
}

void TControleurProjet::installe(std::unique_ptr<TProjet> projet) {
    // The edit façade holds a reference to the project, so it goes before the project it refers to
    // is replaced; with no project none is made, and projetChange is emitted either way.
    FEdition.reset();
    FProjet = std::move(projet);
    if (FProjet)
        FEdition = std::make_unique<TEditionLocal>(*FProjet);
    Q_EMIT projetChange();
}

void TControleurProjet::nouveauProjet(const std::string& titre, const std::string& sous_titre,
                                      TypeModeSaisieConfiguration mode) {
    auto projet = std::make_unique<TProjet>(FRacine);
    projet->initTitresModeSaisieConfig(titre, sous_titre, mode);
    installe(std::move(projet));
}

TExecuteurTaches::Travail
TControleurProjet::travailOuverture(const std::string& fichier,
                                    const TContexteApplication& contexte) {
    // The project is read into a new one, which replaces the open project only once all is read:
    // a file that cannot be read leaves the open project as it was.
    FEnOuverture = std::make_unique<TProjet>(FRacine);
    const QString f = QString::fromStdString(fichier);
    const std::string dossier = dossierDe(f);
    const std::string nom = QFileInfo(f).fileName().toStdString();
    // The task fills FEnOuverture, which must stay untouched until termineOuverture moves it in.
    return travailChargeProjet(*FEnOuverture, contexte, dossier, nom);
}

void TControleurProjet::termineOuverture(const QString& fichier) {
    // Only meaningful after a successful opening task: with FEnOuverture empty this would install
    // no project, closing the open one.
    installe(std::move(FEnOuverture));
    ajouteProjetRecent(QFileInfo(fichier).absoluteFilePath());
}

Issue TControleurProjet::fermeProjet() {
    // The project is closed even when writing the report failed; that failure is the outcome
    // answered.
    Issue issue = fermeRapportOuvert();
    installe(nullptr);
    return issue;
}

Issue TControleurProjet::fermeRapportOuvert() {
    // With no project or no open report there is nothing to write, and the outcome is Fait.
    if (!FProjet || !FProjet->rapportOuvert())
        return {};
    return essaie([this] { FProjet->fermeRapport(); });
}

Issue TControleurProjet::creeRapport(IndiceLangue langue) {
    if (!FProjet)
        return {};
    return essaie([&] {
        FProjet->creeRapport(fabriqueRapportLumivex(contexteInstalle(), langueRapport(langue)));
    });
}

bool TControleurProjet::fichierProtege(const QString& fichier) const {
    // A file the user cannot write, or whose owner made it read-only (which the system
    // administrator could still overwrite): the project is not saved over it.
    const QFileInfo f(fichier);
    // A file that does not exist yet is never protected. A file writable by the current user but
    // with the owner's write bit cleared is protected all the same.
    return f.exists() && !(f.isWritable() && (f.permissions() & QFileDevice::WriteOwner));
}

Issue TControleurProjet::enregistre() {
    const QString fichier = QString::fromStdString(
        resoudreChemin(FProjet->getRepertoireProjet() + FProjet->getNomFich()));
    // Refused before anything is written: the outcome carries no exception.
    if (fichierProtege(fichier))
        return {Issue::Etat::FichierProtege, nullptr};
    const Issue issue = essaie([this] { FProjet->sauvegardeProjet(lvx::textesInstalles()); });
    // Only a save that succeeded marks the undo stack clean; after a failure the project still
    // shows as modified.
    if (issue)
        FEdition->pile()->setClean();
    return issue;
}

// Example: "/a/room" gives "/a/room.QZ3"; "room.QZ3.bak" already contains the suffix and is kept
// as is; the test is case-sensitive, so "room.qz3" becomes "room.qz3.QZ3".
QString TControleurProjet::fichierProjet(const QString& fichier) {
    const QFileInfo f(fichier);
    QString nom = f.fileName();
    if (!nom.contains(QStringLiteral(".QZ3")))
        nom += QStringLiteral(".QZ3");
    return f.absolutePath() + QLatin1Char('/') + nom;
}

Issue TControleurProjet::enregistreSous(const QString& fichier) {
    const QString complet = fichierProjet(fichier);
    if (fichierProtege(complet))
        return {Issue::Etat::FichierProtege, nullptr};
    const Issue issue = essaie([&] {
        // The project is saved into the new file's folder under its name, so later plain saves go
        // there too.
        FProjet->sauvegardeProjet(lvx::textesInstalles(), dossierDe(complet),
                                  QFileInfo(complet).fileName().toStdString());
    });
    if (issue) {
        FEdition->pile()->setClean();
        ajouteProjetRecent(complet);
    }
    return issue;
}

QStringList TControleurProjet::projetsRecents() const {
    // Empty when nothing was ever stored.
    return reglages().value(kCleRecents).toStringList();
}

void TControleurProjet::ajouteProjetRecent(const QString& fichier) {
    QSettings s = reglages();
    QStringList recents = s.value(kCleRecents).toStringList();
    const QString absolu = QFileInfo(fichier).absoluteFilePath();
    // A file appears at most once: reopening one moves it to the front. With eight stored, a ninth
    // name pushes the oldest out.
    recents.removeAll(absolu);
    recents.prepend(absolu);
    while (recents.size() > kNbProjetsRecents)
        recents.removeLast();
    s.setValue(kCleRecents, recents);
    Q_EMIT recentsModifies();
}

bool TControleurProjet::lanceTache(TExecuteurTaches::Travail travail, FinOperation fin) {
    // The end of the task is handed to this object's thread: nothing is touched from the task.
    return FExecuteur.lance(std::move(travail),
                            [this, fin = std::move(fin)](std::exception_ptr erreur) {
                                // The executor's completion runs off this object's thread; the
                                // queued call posts the work to this object's event loop, so `fin`
                                // and the signal run there, `fin` first.
                                QMetaObject::invokeMethod(
                                    this,
                                    [this, erreur, fin] {
                                        if (fin)
                                            fin(erreur ? Issue::echec(erreur) : Issue{});
                                        Q_EMIT tacheTerminee(erreur);
                                    },
                                    Qt::QueuedConnection);
                            });
}

bool TControleurProjet::lanceCalcul(TypeRefVLE referentiel, TAvancement& avancement,
                                    FinOperation fin) {
    LVX_ASSERT(FProjet != nullptr);
    if (tacheEnCours())
        return false;
    // The former framework, and whether results computed under it were valid, are kept so a
    // cancellation or a refused start can restore it.
    const TypeRefVLE ancien = FProjet->getRefVLE();
    const bool valides = FProjet->getCalculEffectue();
    // Set before the task starts, so the computation runs under the framework asked for.
    FProjet->initRefVLE(referentiel);
    const auto suite = [this, ancien, valides, &avancement, fin = std::move(fin)](Issue issue) {
        // On cancel, an outcome that would read Fait becomes Annule; an error stays an Erreur.
        if (avancement.annulationDemandee()) {
            // Results that still stand were computed under the former framework, never under
            // the one just asked for.
            if (valides && FProjet->getCalculEffectue())
                FProjet->initRefVLE(ancien);
            if (issue)
                issue.etat = Issue::Etat::Annule;
        }
        if (fin)
            fin(issue);
    };
    if (lanceTache(travailLanceCalcul(*FProjet, &avancement), suite))
        return true;
    // The executor refused the task: the framework is put back so nothing has changed.
    FProjet->initRefVLE(ancien);
    return false;
}

bool TControleurProjet::lanceListeFiltre(TypePoste type, const TContexteApplication& contexte,
                                         FinOperation fin) {
    LVX_ASSERT(FProjet != nullptr);
    return lanceTache(travailListeFiltre(*FProjet, type, contexte), std::move(fin));
}

} // namespace lvx
