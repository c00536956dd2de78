// The table model of a catalogue table.
#include "app/TModeleCatalogue.hpp"

#include "widgets/BoitesMessage.hpp"

#include <charconv>

namespace lvx {

namespace {

// A message number written by the decoder ("556"), shown as that message; anything else as is.
QString message(const std::string& numero) {
    int n = 0;
    const auto [fin, ec] = std::from_chars(numero.data(), numero.data() + numero.size(), n);
    if (ec != std::errc() || fin != numero.data() + numero.size())
        return QString::fromStdString(numero);
    const QString texte = libelle(n);
    return texte.isEmpty() ? QString::fromStdString(numero) : texte;
}

bool estNombre(const std::string& champ, double* valeur = nullptr) {
    bool ok = false;
    const double v = QString::fromStdString(champ).trimmed().toDouble(&ok);
    if (ok && valeur != nullptr)
        *valeur = v;
    return ok;
}

} // namespace

TModeleCatalogue::TModeleCatalogue(const TFichierCatalogue& table,
                                   std::vector<std::int32_t> colonnes, QObject* parent)
    : QAbstractTableModel(parent), FTable(table), FColonnes(std::move(colonnes)) {
    const TDecodeurColonne* d = FTable.getDecodeur();
    for (std::int32_t c : FColonnes) {
        bool numerique =
            !FTable.getEnregistrements().empty() && (d == nullptr || !d->colonneEstTraduite(c));
        for (const auto& e : FTable.getEnregistrements())
            numerique = numerique && estNombre(FTable.champ(e, c));
        FNumerique.push_back(numerique);
    }
    filtre({}, {});
}

void TModeleCatalogue::filtre(const std::string& categorie, const std::string& sous_categorie) {
    beginResetModel();
    FLignes = FTable.filtrerEnregistrements(categorie, sous_categorie);
    endResetModel();
}

QString TModeleCatalogue::texteChamp(const TFichierCatalogue::Enregistrement& e,
                                     std::int32_t colonne) const {
    const std::string champ = FTable.champ(e, colonne);
    const TDecodeurColonne* d = FTable.getDecodeur();
    if (d != nullptr && d->colonneEstTraduite(colonne))
        return message(d->traduireColonne(champ, colonne));
    return QString::fromStdString(champ);
}

QString TModeleCatalogue::entete(std::int32_t colonne) const {
    if (FTable.getDecodeur() == nullptr)
        return QString::number(colonne + 1);
    return message(FTable.extraireEntete(colonne));
}

int TModeleCatalogue::ligneDuCode(const std::string& code) const {
    for (std::size_t i = 0; i < FLignes.size(); ++i)
        if (FTable.extraireCodeTovel(*FLignes[i]) == code)
            return static_cast<int>(i);
    return -1;
}

int TModeleCatalogue::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FLignes.size());
}

int TModeleCatalogue::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FColonnes.size());
}

QVariant TModeleCatalogue::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& e = *FLignes[static_cast<std::size_t>(index.row())];
    const auto c = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return texteChamp(e, FColonnes[c]);
    case kRoleTri: {
        double v = 0;
        if (FNumerique[c] && estNombre(FTable.champ(e, FColonnes[c]), &v))
            return v;
        return texteChamp(e, FColonnes[c]);
    }
    case kRoleCode:
        return QString::fromStdString(FTable.extraireCodeTovel(e));
    case Qt::TextAlignmentRole:
        return FNumerique[c] ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                             : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TModeleCatalogue::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return entete(FColonnes[static_cast<std::size_t>(section)]);
}

TFiltreRecherche::TFiltreRecherche(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(TModeleCatalogue::kRoleTri);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

void TFiltreRecherche::cherche(const QString& texte) {
    FTexte = texte.trimmed();
    invalidateRowsFilter();
}

bool TFiltreRecherche::filterAcceptsRow(int ligne, const QModelIndex& parent) const {
    if (FTexte.isEmpty())
        return true;
    const QAbstractItemModel* m = sourceModel();
    for (int c = 0; c < m->columnCount(parent); ++c)
        if (m->index(ligne, c, parent).data().toString().contains(FTexte, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace lvx
