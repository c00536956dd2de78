// Small pieces the three result windows share.
#include "app/ResultatsCommuns.hpp"

#include "app/MessagesRapport.hpp"
#include "report/MaterielRapport.hpp"

#include "common/Chemins.hpp"
#include "exposure/TProjet.hpp"
#include "geometry/TVecteur.hpp"
#include "widgets/ApercuRotation.hpp"
#include "widgets/BoitesMessage.hpp"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QMainWindow>
#include <QShortcut>
#include <QStatusBar>
#include <QWidget>

namespace lvx {

void installeAide(QWidget* fenetre, const char* sujet) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenetre);
    QObject::connect(f1, &QShortcut::activated, fenetre,
                     [fenetre, sujet] { ouvreAide(fenetre, sujet); });
}

std::vector<std::int32_t> numerosSources(const TProjet& projet) {
    std::vector<std::int32_t> t(std::size_t(projet.getNbSource()) + 1, 0);
    for (std::int32_t k = 1; k <= projet.getNbSource(); ++k)
        t[std::size_t(k)] = k;
    return t;
}

TPoint3DLvx dimensionsLocal(const TProjet& projet) {
    return TPoint3DLvx(projet.getLongueur(), projet.getLargeur(), projet.getHauteur());
}

bool rapportDisponible(const TProjet& projet) {
    return projet.rapportOuvert() && !projet.getRepertoireRapport().empty();
}

QString cheminRapport(const std::string& chemin) {
    return QString::fromStdString(resoudreChemin(chemin).string());
}

namespace {

bool ecritDansRapport(QWidget* fenetre, const TProjet& projet,
                      const std::function<void(const std::string& rep_rapport)>& ecrit) {
    if (!rapportDisponible(projet))
        return false;
    const std::string rep = projet.getRepertoireRapport();
    try {
        ecrit(rep);
        return true;
    } catch (const std::exception& e) {
        // The directory, then the file and the reason the write failed.
        afficheErreurTexte(
            fenetre, messageErreur(kMsgRapportNonEcrit)
                         .arg(QDir::toNativeSeparators(cheminRapport(rep)), texteException(e)));
        return false;
    }
}

} // namespace

bool ajouteAuRapport(QWidget* fenetre, const TProjet& projet,
                     const std::function<void(const std::string& rep_rapport)>& ecrit) {
    if (!ecritDansRapport(fenetre, projet, ecrit))
        return false;
    // What was added, named by the window it came from.
    annonceDansBarreEtat(fenetre, libelle(kMsgAjouteAuRapport).arg(fenetre->windowTitle()));
    return true;
}

QString nomLieuRapport(TypePoste type, std::int32_t numero) {
    const int message = type == TypePoste::grille ? 113 : type == TypePoste::PFixe ? 111 : 112;
    return libelle(message) + QLatin1Char(' ') + QString::number(numero);
}

void annonceDansBarreEtat(QWidget* fenetre, const QString& texte) {
    // The window's own main window, else the program's (a result window may have no parent).
    for (QWidget* w = fenetre; w != nullptr; w = w->parentWidget())
        if (auto* principale = qobject_cast<QMainWindow*>(w)) {
            principale->statusBar()->showMessage(texte, 10000);
            return;
        }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* principale = qobject_cast<QMainWindow*>(w)) {
            principale->statusBar()->showMessage(texte, 10000);
            return;
        }
}

bool ajouteAuRapport(QWidget* fenetre, const TProjet& projet, TypePoste type, std::int32_t numero,
                     const std::function<void(const std::string& rep_rapport)>& ecrit) {
    if (!rapportDisponible(projet))
        return false;
    const QString lieu = nomLieuRapport(type, numero);
    if (sectionDejaAjoutee(projet.getRepertoireRapport(), type, numero) &&
        !confirme(fenetre, libelle(160), libelle(kMsgDejaDansRapport).arg(lieu)))
        return false;
    if (!ecritDansRapport(fenetre, projet, ecrit))
        return false;
    annonceDansBarreEtat(fenetre, libelle(kMsgAjouteAuRapport).arg(lieu));
    return true;
}

QString texteAxeVision(const TVecteur& axe) {
    return libelle(93) + texteVecteur(axe);
}

QString fichierCsvPropose(const TProjet& projet, const QString& quoi, std::int32_t n) {
    QString base = QFileInfo(QString::fromStdString(projet.getNomFich())).completeBaseName();
    if (base.isEmpty())
        base = QString::fromStdString(projet.getTitre());
    // Characters a file name cannot hold on either system become '_'.
    for (QChar& c : base)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    const QString dossier =
        QString::fromStdString(resoudreChemin(projet.getRepertoireProjet()).string());
    return QDir(dossier).filePath(base + QLatin1Char('_') + quoi + QString::number(n) +
                                  QStringLiteral(".csv"));
}

} // namespace lvx
