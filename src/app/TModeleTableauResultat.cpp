// The values of the grid and route result tables.
#include "app/TModeleTableauResultat.hpp"

#include "common/Erreurs.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TPosteWMobil.hpp"
#include "exposure/TQuadrillage.hpp"
#include "hazard/LibellesDomaines.hpp"
#include "widgets/BoitesMessage.hpp"

#include <QFile>
#include <QLocale>

#include <cmath>

namespace lvx {

namespace {

// A value for a file: 6 significant digits, the format's decimal mark; nothing for no value.
QString nombreFichier(double v, const FormatCsv& format) {
    if (!std::isfinite(v))
        return QString();
    QString t = QString::number(v == 0.0 ? 0.0 : v, 'g', 6);
    if (format.decimal != u'.')
        t.replace(u'.', format.decimal);
    return t;
}

// A text field, quoted when it holds the separator, a quote or a line break.
QString champCsv(const QString& t, const FormatCsv& format) {
    if (!t.contains(format.separateur) && !t.contains(u'"') && !t.contains(u'\n'))
        return t;
    return u'"' + QString(t).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// Exponent form with `chiffres` significant digits: 12.34 → "1.2E+1".
QString exposant(const QLocale& l, double v, int chiffres) {
    QString s = l.toString(v, 'E', chiffres - 1);
    // Qt writes E+01: keep the short exponent.
    const qsizetype e = s.indexOf('E');
    if (e >= 0 && e + 2 < s.size()) {
        const QString signe = s.mid(e + 1, 1);
        QString puissance = s.mid(e + 2);
        while (puissance.size() > 1 && puissance.startsWith('0'))
            puissance.remove(0, 1);
        s = s.left(e + 1) + signe + puissance;
    }
    return s;
}

} // namespace

FormatCsv FormatCsv::utilisateur() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point[0] == u',')
        return {u';', u','};
    return {u',', point.size() == 1 ? point[0] : QChar(u'.')};
}

TModeleTableauResultat::TModeleTableauResultat(QObject* parent) : QAbstractTableModel(parent) {}

void TModeleTableauResultat::initGrille(const TQuadrillage& g, NomDomaine domaine, bool decroissant,
                                        VueIndicesGrille vue) {
    beginResetModel();
    FGrille = true;
    FVue = vue;
    FCoin = decroissant ? QStringLiteral("Y \\ X ") : QStringLiteral(" Y  \\  X ");
    const auto M = g.tableauIndicesParMaille(domaine, vue);
    const double pasX = g.getLx() / g.getNx();
    const double pasY = g.getLy() / g.getNy();
    FClesColonnes.clear();
    for (std::int32_t j = 1; j <= g.getNx(); ++j)
        FClesColonnes.push_back(g.getOrigine().getX() + pasX / 2 + (j - 1) * pasX);
    FClesLignes.clear();
    FValeurs.clear();
    for (std::int32_t k = 1; k <= g.getNy(); ++k) {
        const std::int32_t i = decroissant ? g.getNy() + 1 - k : k;
        FClesLignes.push_back(g.getOrigine().getY() + pasY / 2 + (i - 1) * pasY);
        FValeurs.emplace_back(M[std::size_t(i)].begin() + 1, M[std::size_t(i)].end());
    }
    FEntetes.clear();
    FEntetesCsv.clear();
    endResetModel();
}

void TModeleTableauResultat::initParcours(const TPosteWMobil& p, NomDomaine domaine) {
    beginResetModel();
    FGrille = false;
    FEntetes = QStringList{" X ", " Y ", " Z ", libelle(69)};
    FEntetesCsv =
        QStringList{"x (m)", "y (m)", "z (m)",
                    libelle(69) + QStringLiteral(" ") + QString::fromLatin1(kUniteSansDimension)};
    const std::vector<double> indices = p.getTableauIndiceGlobalParMaille(domaine);
    FValeurs.clear();
    for (std::int32_t k = 1; k <= p.indiceMaxPoints(); ++k) {
        const TPoint3DLvx& c = p.coordPoint(k);
        FValeurs.push_back({c.getX(), c.getY(), c.getZ(), indices.at(std::size_t(k))});
    }
    endResetModel();
}

void TModeleTableauResultat::setFormat(Format format) {
    FFormat = format;
    if (!FValeurs.empty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int TModeleTableauResultat::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(FValeurs.size());
}

int TModeleTableauResultat::columnCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return FGrille ? int(FClesColonnes.size()) : int(FEntetes.size());
}

QString TModeleTableauResultat::texteValeur(double v, int colonne) const {
    const QLocale l;
    if (!std::isfinite(v))
        return QStringLiteral("-");
    if (!FGrille && colonne < 3)
        return l.toString(v, 'f', 3);
    return texteIndice(v, FFormat, FGrille ? 2 : 4);
}

QString TModeleTableauResultat::texteIndice(double v, Format format, int chiffres) {
    const QLocale l;
    if (!std::isfinite(v))
        return QStringLiteral("-");
    if (format == Format::Fixe)
        return l.toString(v, 'f', 1);
    return exposant(l, v, chiffres);
}

QVariant TModeleTableauResultat::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const double v = FValeurs[std::size_t(index.row())][std::size_t(index.column())];
    if (role == Qt::DisplayRole)
        return texteValeur(v, index.column());
    if (role == Qt::UserRole)
        return v;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TModeleTableauResultat::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    const QLocale l;
    if (o == Qt::Horizontal) {
        if (section >= columnCount())
            return {};
        return FGrille ? l.toString(FClesColonnes[std::size_t(section)], 'f', 3)
                       : FEntetes[section];
    }
    if (section >= rowCount())
        return {};
    return FGrille ? l.toString(FClesLignes[std::size_t(section)], 'f', 3)
                   : QString::number(section + 1);
}

TableauTexte TModeleTableauResultat::tableauAffiche() const {
    // Without group separators: the report's files are in a one-byte code page, which lacks the
    // narrow no-break space some locales group thousands with.
    const QString groupe = QLocale().groupSeparator();
    auto texte = [](const QString& t) { return t.toStdString(); };
    auto nombre = [&groupe](QString t) { return t.remove(groupe).toStdString(); };
    auto cle = [&nombre](const QVariant& v) { return nombre(v.toString().rightJustified(7)); };
    TableauTexte t;
    std::vector<std::string> entete;
    if (FGrille)
        entete.push_back(texte(FCoin));
    for (int c = 0; c < columnCount(); ++c)
        entete.push_back(FGrille ? cle(headerData(c, Qt::Horizontal))
                                 : texte(headerData(c, Qt::Horizontal).toString()));
    t.push_back(std::move(entete));
    for (int r = 0; r < rowCount(); ++r) {
        std::vector<std::string> rangee;
        if (FGrille)
            rangee.push_back(cle(headerData(r, Qt::Vertical)));
        for (int c = 0; c < columnCount(); ++c)
            rangee.push_back(nombre(data(index(r, c)).toString()));
        t.push_back(std::move(rangee));
    }
    return t;
}

QString TModeleTableauResultat::texteCopie() const {
    QString s;
    s += FGrille ? FCoin : QString();
    for (int c = 0; c < columnCount(); ++c)
        s += '\t' + headerData(c, Qt::Horizontal).toString();
    s += '\n';
    for (int r = 0; r < rowCount(); ++r) {
        s += headerData(r, Qt::Vertical).toString();
        for (int c = 0; c < columnCount(); ++c)
            s += '\t' + data(index(r, c)).toString();
        s += '\n';
    }
    return s;
}

QString TModeleTableauResultat::texteCsv(FormatCsv format) const {
    const QChar sep = format.separateur;
    QString s;
    if (FGrille) {
        // First row: the x of each column; first column: the y of each row. The corner names
        // the quantity and the view.
        const QString coin =
            QStringLiteral("y (m) \\ x (m); %1 %2; %3")
                .arg(libelle(69), QString::fromLatin1(kUniteSansDimension),
                     QString::fromStdString(titreVueIndicesGrille(lvx::textesInstalles(), FVue)));
        s += champCsv(coin, format);
        for (double x : FClesColonnes)
            s += sep + nombreFichier(x, format);
        s += '\n';
        for (std::size_t r = 0; r < FValeurs.size(); ++r) {
            s += nombreFichier(FClesLignes[r], format);
            for (double v : FValeurs[r])
                s += sep + nombreFichier(v, format);
            s += '\n';
        }
        return s;
    }
    s += QStringLiteral("point");
    for (const QString& e : FEntetesCsv)
        s += sep + champCsv(e, format);
    s += '\n';
    for (std::size_t r = 0; r < FValeurs.size(); ++r) {
        s += QString::number(r + 1);
        for (double v : FValeurs[r])
            s += sep + nombreFichier(v, format);
        s += '\n';
    }
    return s;
}

void TModeleTableauResultat::ecritCsv(const QString& fichier, FormatCsv format) const {
    QFile f(fichier);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(texteCsv(format).toUtf8()) < 0 || !f.flush())
        throw ErreurFichier::detail(
            fichier.toStdString(), 0,
            Libelle::compose("cannot write the table: %1",
                             {Libelle::texteValeur(f.errorString().toStdString())}));
}

} // namespace lvx
