// The result table window of grids and mobile workstations.
#include "app/TForm_TableauResultat.hpp"

#include "app/ResultatsCommuns.hpp"
#include "common/TTextesApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"

#include <QKeySequence>
#include <QShortcut>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace lvx {

// Captions: copy, export, row order (free lines of the catalogue).
inline constexpr int kMsgCopier = 900;
inline constexpr int kMsgExporterCsv = 901;
inline constexpr int kMsgOrdreLignes = 902;
// The two kinds of CSV the export offers: the user's separators, C / international.
inline constexpr int kMsgCsvUtilisateur = 950;
inline constexpr int kMsgCsvInternational = 951;

// Radio buttons sharing a parent are mutually exclusive in Qt, so following RadioFixe's toggled
// signal alone covers both formats. Exponent format is the starting one.
TForm_TableauResultat::TForm_TableauResultat(QWidget* parent) : QDialog(parent) {
    setObjectName("Form_TableauResultat");
    FModele = new TModeleTableauResultat(this);
    auto* d = new QVBoxLayout(this);
    LblTitre = new QLabel(this);
    LblTitre->setWordWrap(true);
    d->addWidget(LblTitre);
    Tableau = new QTableView(this);
    Tableau->setModel(FModele);
    Tableau->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    d->addWidget(Tableau, 1);
    auto* bas = new QHBoxLayout;
    RadioExposant = new QRadioButton("0.0 E+0", this);
    RadioFixe = new QRadioButton("000000.00", this);
    RadioExposant->setChecked(true);
    BtnOrdre = new QPushButton(libelle(kMsgOrdreLignes), this);
    // A checked button means descending row order; its toggles update FDecroissant and rebuild the
    // grid rows.
    BtnOrdre->setCheckable(true);
    BtnCopier = new QPushButton(libelle(kMsgCopier), this);
    BtnCsv = new QPushButton(libelle(kMsgExporterCsv), this);
    auto* fermer = new QPushButton(libelle(188), this);
    // The casts give the initializer list one element type, QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(RadioExposant), static_cast<QWidget*>(RadioFixe),
                       static_cast<QWidget*>(BtnOrdre)})
        bas->addWidget(w);
    bas->addStretch();
    bas->addWidget(BtnCopier);
    bas->addWidget(BtnCsv);
    bas->addWidget(fermer);
    d->addLayout(bas);
    connect(RadioFixe, &QRadioButton::toggled, this, [this](bool fixe) {
        FModele->setFormat(fixe ? TModeleTableauResultat::Format::Fixe
                                : TModeleTableauResultat::Format::Exposant);
    });
    connect(BtnOrdre, &QPushButton::toggled, this, [this](bool decroissant) {
        FDecroissant = decroissant;
        rafraichitGrille();
    });
    connect(BtnCopier, &QPushButton::clicked, this, &TForm_TableauResultat::copie);
    connect(BtnCsv, &QPushButton::clicked, this, &TForm_TableauResultat::exporte);
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { ouvreAide(this, kSujetTableauResultat); });
    resize(720, 420);
}

// Only the grid's address is kept, not a copy, so the grid must stay alive while this window can
// refresh. For a route FGrille is null and nothing is rebuilt.
void TForm_TableauResultat::rafraichitGrille() {
    if (FGrille != nullptr)
        FModele->initGrille(*FGrille, FDomaine, FDecroissant, FVue);
}

void TForm_TableauResultat::initGrille(const TQuadrillage& grille, std::int32_t numero,
                                       NomDomaine domaine, const QString& titre,
                                       VueIndicesGrille vue) {
    // FDecroissant is kept from earlier use, so a new grid opens in the row order last chosen.
    FGrille = &grille;
    FDomaine = domaine;
    FVue = vue;
    setWindowTitle(libelle(218) + QString::number(numero));
    LblTitre->setText(titre + '\n' +
                      QString::fromStdString(titreVueIndicesGrille(lvx::textesInstalles(), vue)));
    BtnOrdre->setVisible(true);
    rafraichitGrille();
}

void TForm_TableauResultat::initParcours(const TPosteWMobil& poste, std::int32_t numero,
                                         NomDomaine domaine, const QString& titre) {
    // Clearing the grid keeps a later order toggle from rebuilding a grid table over the route.
    // The order button is hidden for routes in any case.
    FGrille = nullptr;
    setWindowTitle(libelle(189) + QStringLiteral(" - ") + QString::number(numero));
    LblTitre->setText(titre);
    BtnOrdre->setVisible(false);
    FModele->initParcours(poste, domaine);
}

void TForm_TableauResultat::copie() const {
    QApplication::clipboard()->setText(FModele->texteCopie());
}

QStringList TForm_TableauResultat::filtresExport() {
    const FormatCsv u = FormatCsv::utilisateur();
    // Message 950 gets the user's field separator and decimal mark filled into its two
    // placeholders; for example, ";" and ",".
    return {libelle(kMsgCsvUtilisateur).arg(u.separateur).arg(u.decimal) +
                QStringLiteral(" (*.csv)"),
            libelle(kMsgCsvInternational) + QStringLiteral(" (*.csv)")};
}

void TForm_TableauResultat::exporte() {
    // The separators are chosen with the file: the user's for a spreadsheet in their language,
    // C / international for scripts.
    const QStringList filtres = filtresExport();
    // The user's separators are preselected, and the dialog writes the filter actually picked back
    // into `choisi`.
    QString choisi = filtres.front();
    const QString f = QFileDialog::getSaveFileName(this, libelle(kMsgExporterCsv), FFichierCsv,
                                                   filtres.join(QStringLiteral(";;")), &choisi);
    // An empty name means the dialog was cancelled, so nothing is written.
    if (f.isEmpty())
        return;
    try {
        // Only an exact match with the second filter's text selects the international format; any
        // other value falls back to the user's separators.
        FModele->ecritCsv(f, choisi == filtres.back() ? FormatCsv::international()
                                                      : FormatCsv::utilisateur());
    } catch (const std::exception& e) {
        // A write failure is reported in a box and the table window stays open.
        afficheErreurTexte(this, texteException(e));
    }
}

} // namespace lvx
