// Small pieces the three result windows share.
#include "app/ResultatsCommuns.hpp"

#include "exposure/TProjet.hpp"
#include "geometry/TVecteur.hpp"
#include "widgets/BoitesMessage.hpp"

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
    // The sections of a result window need the report operations, which this build does not
    // carry yet: the button stays disabled.
    (void)projet;
    return false;
}

QString texteAxeVision(const TVecteur& axe) {
    const QLocale l;
    return libelle(93) + l.toString(axe.getX(), 'f', 4) + QStringLiteral(", ") +
           l.toString(axe.getY(), 'f', 4) + QStringLiteral(", ") + l.toString(axe.getZ(), 'f', 4);
}

} // namespace lvx
