// Small pieces the three result windows share.
#include "app/ResultatsCommuns.hpp"

#include "common/Chemins.hpp"
#include "exposure/TProjet.hpp"
#include "geometry/TVecteur.hpp"
#include "widgets/ApercuRotation.hpp"
#include "widgets/BoitesMessage.hpp"

#include <QDir>
#include <QKeySequence>
#include <QLocale>
#include <QShortcut>
#include <QWidget>

namespace lvx {

void installeAide(QWidget* fenetre, int page) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenetre);
    QObject::connect(f1, &QShortcut::activated, fenetre,
                     [fenetre, page] { ouvreAide(fenetre, page); });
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

bool ajouteAuRapport(QWidget* fenetre, const TProjet& projet,
                     const std::function<void(const std::string& rep_rapport)>& ecrit) {
    if (!rapportDisponible(projet))
        return false;
    const std::string rep = projet.getRepertoireRapport();
    try {
        ecrit(rep);
        return true;
    } catch (const std::exception& e) {
        // The directory, then the file and the reason the write failed.
        afficheErreurTexte(fenetre, messageErreur(kMsgRapportNonEcrit)
                                        .arg(QDir::toNativeSeparators(cheminRapport(rep)),
                                             QString::fromUtf8(e.what())));
        return false;
    }
}

QString texteAxeVision(const TVecteur& axe) {
    return libelle(93) + texteVecteur(axe);
}

} // namespace lvx
