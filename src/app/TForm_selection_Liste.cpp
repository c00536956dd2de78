// The selection dialog.
#include "app/TForm_selection_Liste.hpp"

#include "app/GenresFenetres.hpp"
#include "app/TEtatCourant.hpp"
#include "exposure/TProjet.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace lvx {

namespace {
const QString kLigneVide = QStringLiteral("-");
} // namespace

TForm_selection_Liste::TForm_selection_Liste(TEtatCourant& etat, QWidget* parent)
    : QDialog(parent), FEtat(etat) {
    setObjectName(QStringLiteral("Form_selection_Liste"));
    auto* disposition = new QVBoxLayout(this);
    StTxt_Intitule = new QLabel(this);
    disposition->addWidget(StTxt_Intitule);
    ListBox1 = new QListWidget(this);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    disposition->addWidget(ListBox1, 1);
    Frame_Valide1 = new TFrame_Valide(this, &etat.modeCourant, false);
    disposition->addWidget(Frame_Valide1);
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { valide(); });
    connect(Frame_Valide1, &TFrame_Valide::okDemande, this, [this] { valide(); });
    resize(360, 380);
}

namespace {

// The window's captions of each kind, in the order of TypeObjetLocal: its heading and the name
// of an item.
struct TextesGenre {
    std::int32_t enTete;
    std::int32_t item;
};
constexpr std::array<TextesGenre, 4> kTextesGenres{{{68, 219}, {65, 26}, {66, 27}, {67, 64}}};

const TextesGenre& textes(TypeObjetLocal type) {
    return kTextesGenres.at(static_cast<std::size_t>(type));
}

// How many items of that kind the room holds.
std::int32_t nombreObjets(const TProjet& projet, TypeObjetLocal type) {
    const std::optional<TypePoste> poste = typePosteDe(type);
    return poste ? projet.nombrePostes(*poste) : projet.getNbSource();
}

} // namespace

void TForm_selection_Liste::remplitEnTete() {
    StTxt_Intitule->setText(libelle(textes(FTypeListe).enTete));
}

QString TForm_selection_Liste::ligneItem(std::int32_t n, bool avec_reference) const {
    const QString numero = QString::number(n);
    if (FTypeListe != TypeObjetLocal::Source)
        return libelle(textes(FTypeListe).item) + QStringLiteral(" ") + numero;
    QString ligne = libelle(textes(FTypeListe).item) + numero;
    if (avec_reference)
        ligne += QStringLiteral(" : ") +
                 QString::fromStdString(referenceSourceInstallee(
                     FEtat.projetCourant->getListeSource(n), contexteInstalle()));
    return ligne;
}

void TForm_selection_Liste::initListBox(std::uint8_t genre, IVueSelection* vue) {
    FVue = vue;
    FEtat.genreCourant = genre;
    FTypeListe = typeObjetDuGenre(genre);
    FSources = FTypeListe == TypeObjetLocal::Source;
    remplitEnTete();
    const std::int32_t nombre = nombreObjets(*FEtat.projetCourant, FTypeListe);
    {
        const QSignalBlocker bloque(ListBox1);
        ListBox1->clear();
        for (std::int32_t n = 1; n <= nombre; ++n)
            ListBox1->addItem(ligneItem(n, true));
    }
    FEtat.numeroCourant = 0;
    if (ListBox1->count() > 0) {
        const QSignalBlocker bloque(ListBox1);
        ListBox1->setCurrentRow(0);
    }
    ListBox1Click();
}

void TForm_selection_Liste::initListBoxPosteAvecfiltre(std::uint8_t genre, IVueSelection* vue) {
    FVue = vue;
    const TProjet& projet = *FEtat.projetCourant;
    // Kinds other than the two workstations are sources.
    const TypeObjetLocal type = typeObjetDuGenre(genre);
    const bool source = type != TypeObjetLocal::PosteFixe && type != TypeObjetLocal::PosteMobile;
    FEtat.genreCourant = genre;
    FTypeListe = source ? TypeObjetLocal::Source : type;
    FSources = source;
    remplitEnTete();
    const std::int32_t nombre = nombreObjets(projet, FTypeListe);
    const bool ajout = FEtat.modeCourant == TypeMode::Ajout;
    {
        const QSignalBlocker bloque(ListBox1);
        ListBox1->clear();
        for (std::int32_t n = 1; n <= nombre; ++n) {
            const bool filtre = source ? projet.getListeSource(n).getAUnFiltre()
                                       : projet.poste(*typePosteDe(FTypeListe), n).getAUnFiltre();
            // Adding: the items without a filter; changing or removing: those with one.
            if (filtre == ajout)
                ListBox1->addItem(kLigneVide);
            else
                ListBox1->addItem(ligneItem(n, ajout || !source));
        }
    }
    FEtat.numeroCourant = 0;
    int ligne = 0;
    while (ligne < ListBox1->count() && ListBox1->item(ligne)->text() == kLigneVide)
        ++ligne;
    if (ligne < ListBox1->count()) {
        const QSignalBlocker bloque(ListBox1);
        ListBox1->setCurrentRow(ligne);
    }
    ListBox1Click();
}

void TForm_selection_Liste::ListBox1Click() {
    if (FEtat.numeroCourant != 0 && FVue != nullptr)
        FVue->retabliCouleurPoint(FEtat.numeroCourant, FEtat.genreCourant);
    const int ligne = ListBox1->currentRow();
    FEtat.numeroCourant = ligne + 1;
    if (ligne < 0) {
        FEtat.numeroCourant = 0;
        Frame_Valide1->BitBtnOK->setEnabled(false);
        return;
    }
    if (FSources)
        FEtat.genreCourant =
            FEtat.projetCourant->getListeSource(FEtat.numeroCourant).getNumGenreSource();
    if (FVue != nullptr)
        FVue->modifieCouleurPoint(FEtat.numeroCourant, FEtat.genreCourant);
    Frame_Valide1->BitBtnOK->setEnabled(ListBox1->item(ligne)->text() != kLigneVide);
}

void TForm_selection_Liste::valide() {
    const int ligne = ListBox1->currentRow();
    if (ligne < 0 || ListBox1->item(ligne)->text() == kLigneVide)
        return;
    FEtat.numeroCourant = ligne + 1;
    accept();
}

void TForm_selection_Liste::done(int resultat) {
    if (resultat != QDialog::Accepted && FVue != nullptr && FEtat.numeroCourant != 0)
        FVue->retabliCouleurPoint(FEtat.numeroCourant, FEtat.genreCourant);
    QDialog::done(resultat);
}

} // namespace lvx
