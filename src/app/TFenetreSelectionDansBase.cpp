// The catalogue selection dialog.
#include "app/TFenetreSelectionDansBase.hpp"

#include "common/Erreurs.hpp"

#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace lvx {

TFenetreSelectionDansBase::TFenetreSelectionDansBase(
    const TFichierCatalogue& table, std::vector<std::int32_t> colonnes, std::vector<int> largeurs,
    const QString& titre, const QString& icone, const char* sujet_aide,
    const std::string& code_courant, QWidget* parent)
    : QDialog(parent), FBaseExploree(table) {
    setObjectName(QStringLiteral("FenetreSelectionDansBase"));
    setWindowTitle(titre);
    // The family's icon belongs to the installation: a missing one is an incomplete install.
    if (!icone.isEmpty()) {
        if (!QFileInfo::exists(icone))
            throw ErreurFichier(icone.toStdString(), "file not found");
        setWindowIcon(QIcon(icone));
    }
    FModele = new TModeleCatalogue(table, colonnes, this);
    FFiltre = new TFiltreRecherche(this);
    FFiltre->setSourceModel(FModele);

    auto* disposition = new QVBoxLayout(this);
    GroupBoxTrier = new QGroupBox(libelle(358), this);
    auto* trier = new QHBoxLayout(GroupBoxTrier);
    RadioToutes = new QRadioButton(libelle(360), GroupBoxTrier);
    RadioSelection = new QRadioButton(libelle(361), GroupBoxTrier);
    ComboCategorie = new QComboBox(GroupBoxTrier);
    ComboSousCategorie = new QComboBox(GroupBoxTrier);
    for (QComboBox* c : {ComboCategorie, ComboSousCategorie})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    trier->addWidget(RadioToutes);
    trier->addWidget(RadioSelection);
    trier->addWidget(ComboCategorie);
    trier->addWidget(ComboSousCategorie);
    trier->addStretch(1);
    disposition->addWidget(GroupBoxTrier);
    // A table without categories has nothing to narrow.
    GroupBoxTrier->setVisible(table.getColonneCategorie() != TFichierCatalogue::kAucuneColonne ||
                              table.getColonneSousCategorie() != TFichierCatalogue::kAucuneColonne);

    auto* recherche = new QHBoxLayout;
    auto* etiquette = new QLabel(libelle(359), this);
    EditRecherche = new QLineEdit(this);
    EditRecherche->setClearButtonEnabled(true);
    etiquette->setBuddy(EditRecherche);
    recherche->addWidget(etiquette);
    recherche->addWidget(EditRecherche, 1);
    disposition->addLayout(recherche);

    Liste = new QTableView(this);
    Liste->setModel(FFiltre);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setSortingEnabled(true);
    Liste->sortByColumn(-1, Qt::AscendingOrder); // file order until a heading is clicked
    Liste->verticalHeader()->hide();
    Liste->setAlternatingRowColors(true);
    Liste->setWordWrap(false);
    Liste->horizontalHeader()->setStretchLastSection(true);
    // Each column as wide as its contents and its heading, in any language: a value or a
    // heading cut inside a word ("Acier inoxyda…") misleads. The widths in characters the
    // caller gives are the least a column takes; 40 characters the most, so that one long
    // remark cannot push the others out of sight. The last column takes what is left.
    Liste->resizeColumnsToContents();
    const int carac = Liste->fontMetrics().averageCharWidth();
    for (int c = 0; c < FFiltre->columnCount(); ++c) {
        const std::size_t i = static_cast<std::size_t>(c);
        const int voulue =
            std::max(Liste->columnWidth(c), Liste->horizontalHeader()->sectionSizeHint(c));
        const int mini = i < largeurs.size() ? std::min(largeurs[i], 40) * carac + 16 : 0;
        Liste->setColumnWidth(c,
                              std::clamp(voulue, std::min(mini, 40 * carac + 16), 40 * carac + 16));
    }
    disposition->addWidget(Liste, 1);
    Liste->installEventFilter(this);
    EditRecherche->installEventFilter(this);

    Frame_Valide1 = new TFrame_Valide(this, nullptr, false);
    Frame_Valide1->BitBtnAnnuler->setText(libelle(365));
    Frame_Valide1->definitSujetAide(sujet_aide);
    disposition->addWidget(Frame_Valide1);

    // The category of the current record is offered first.
    std::string categorie, sous_categorie;
    if (const auto* e = table.extraireUnEnregistrementParCodeTovel(code_courant)) {
        categorie = table.champ(*e, table.getColonneCategorie());
        sous_categorie = table.champ(*e, table.getColonneSousCategorie());
    }
    remplitCategories(categorie);
    remplitSousCategories(sous_categorie);
    RadioToutes->setChecked(true);
    toutesPossibilites(true);

    connect(RadioToutes, &QRadioButton::toggled, this, [this](bool t) { toutesPossibilites(t); });
    connect(ComboCategorie, &QComboBox::activated, this, [this] {
        remplitSousCategories({});
        appliqueFiltre();
    });
    connect(ComboSousCategorie, &QComboBox::activated, this, [this] { appliqueFiltre(); });
    connect(EditRecherche, &QLineEdit::textChanged, this, [this](const QString& t) {
        const std::string code = FCodeTovelLigneSelectionnee;
        FFiltre->cherche(t);
        if (!selectionneCode(code) && FFiltre->rowCount() > 0)
            Liste->selectRow(0);
        ligneChoisie();
    });
    // A mouse click moves the current row before it selects it: the row chosen follows the
    // selection, which both the click and the keyboard end with.
    connect(Liste->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ligneChoisie(); });
    connect(Liste->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ligneChoisie(); });
    connect(Liste, &QTableView::doubleClicked, this, [this] { valide(); });
    connect(Frame_Valide1, &TFrame_Valide::okDemande, this, [this] { valide(); });

    if (!selectionneCode(code_courant) && FFiltre->rowCount() > 0)
        Liste->selectRow(0);
    ligneChoisie();
    Liste->setFocus();
    // Wide enough for every column and the last heading whole, within the screen.
    int largeur = Liste->verticalScrollBar()->sizeHint().width() + 2 * Liste->frameWidth() + 24;
    for (int c = 0; c < FFiltre->columnCount(); ++c)
        largeur +=
            c + 1 < FFiltre->columnCount()
                ? Liste->columnWidth(c)
                : std::max(Liste->columnWidth(c), Liste->horizontalHeader()->sectionSizeHint(c));
    const QScreen* ecran = screen();
    const int maxi = ecran != nullptr ? ecran->availableGeometry().width() - 40 : 1600;
    resize(std::clamp(largeur, 900, std::max(900, maxi)), 420);
}

void TFenetreSelectionDansBase::remplitCategories(const std::string& categorie_courante) {
    ComboCategorie->clear();
    const auto categories = FBaseExploree.extraireCategories();
    ComboCategorie->setVisible(categories.has_value());
    if (!categories)
        return;
    const std::int32_t c = FBaseExploree.getColonneCategorie();
    TFichierCatalogue::Enregistrement e(static_cast<std::size_t>(c) + 1);
    for (const std::string& v : *categories) {
        e[static_cast<std::size_t>(c)] = v;
        ComboCategorie->addItem(FModele->texteChamp(e, c), QString::fromStdString(v));
    }
    const int i = ComboCategorie->findData(QString::fromStdString(categorie_courante));
    ComboCategorie->setCurrentIndex(std::max(i, 0));
}

void TFenetreSelectionDansBase::remplitSousCategories(const std::string& sous_categorie_courante) {
    ComboSousCategorie->clear();
    const auto sous = FBaseExploree.extraireSousCategories(categorieChoisie());
    ComboSousCategorie->setVisible(sous.has_value());
    if (!sous)
        return;
    const std::int32_t c = FBaseExploree.getColonneSousCategorie();
    TFichierCatalogue::Enregistrement e(static_cast<std::size_t>(c) + 1);
    for (const std::string& v : *sous) {
        e[static_cast<std::size_t>(c)] = v;
        ComboSousCategorie->addItem(FModele->texteChamp(e, c), QString::fromStdString(v));
    }
    const int i = ComboSousCategorie->findData(QString::fromStdString(sous_categorie_courante));
    ComboSousCategorie->setCurrentIndex(std::max(i, 0));
}

std::string TFenetreSelectionDansBase::categorieChoisie() const {
    return ComboCategorie->currentData().toString().toStdString();
}

std::string TFenetreSelectionDansBase::sousCategorieChoisie() const {
    return ComboSousCategorie->currentData().toString().toStdString();
}

void TFenetreSelectionDansBase::toutesPossibilites(bool toutes) {
    if (RadioToutes->isChecked() != toutes)
        (toutes ? RadioToutes : RadioSelection)->setChecked(true);
    ComboCategorie->setEnabled(!toutes);
    ComboSousCategorie->setEnabled(!toutes);
    appliqueFiltre();
}

void TFenetreSelectionDansBase::appliqueFiltre() {
    const std::string code = FCodeTovelLigneSelectionnee;
    if (RadioToutes->isChecked())
        FModele->filtre({}, {});
    else
        FModele->filtre(categorieChoisie(), sousCategorieChoisie());
    if (!selectionneCode(code) && FFiltre->rowCount() > 0)
        Liste->selectRow(0);
    ligneChoisie();
}

bool TFenetreSelectionDansBase::selectionneCode(const std::string& code) {
    const int ligne = FModele->ligneDuCode(code);
    if (ligne < 0)
        return false;
    const QModelIndex i = FFiltre->mapFromSource(FModele->index(ligne, 0));
    if (!i.isValid())
        return false;
    Liste->setCurrentIndex(i);
    Liste->selectRow(i.row());
    return true;
}

const TFichierCatalogue::Enregistrement* TFenetreSelectionDansBase::enregistrementCourant() const {
    const QModelIndexList lignes = Liste->selectionModel()->selectedRows();
    if (lignes.size() != 1)
        return nullptr;
    const QModelIndex i = FFiltre->mapToSource(lignes.front());
    if (!i.isValid())
        return nullptr;
    return &FModele->enregistrement(i.row());
}

void TFenetreSelectionDansBase::ligneChoisie() {
    const auto* e = enregistrementCourant();
    Frame_Valide1->BitBtnOK->setEnabled(e != nullptr);
    if (e == nullptr) {
        Liste->setToolTip({});
        return;
    }
    const std::string code = FBaseExploree.extraireCodeTovel(*e);
    const bool autre = code != FCodeTovelLigneSelectionnee;
    FCodeTovelLigneSelectionnee = code;
    FReferenceLigneSelectionnee = FBaseExploree.extraireReference(*e);
    QStringList champs;
    const int ligne = Liste->selectionModel()->selectedRows().front().row();
    for (int c = 0; c < FFiltre->columnCount(); ++c)
        champs << FFiltre->index(ligne, c).data().toString();
    Liste->setToolTip(coupeEnLignes(champs.join(QLatin1Char(' '))));
    if (autre)
        Q_EMIT enregistrementChange();
}

QString TFenetreSelectionDansBase::coupeEnLignes(const QString& ligne, int lettres) {
    QString resultat;
    int compte = 0;
    for (const QString& mot : ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        resultat += mot + QLatin1Char(' ');
        compte += static_cast<int>(mot.size());
        if (compte > lettres) {
            resultat += QLatin1Char('\n');
            compte = 0;
        }
    }
    return resultat;
}

void TFenetreSelectionDansBase::valide() {
    if (enregistrementCourant() == nullptr)
        return;
    ligneChoisie();
    accept();
}

bool TFenetreSelectionDansBase::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objet, evenement);
    auto* touche = static_cast<QKeyEvent*>(evenement);
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
        valide();
        return true;
    }
    if (objet == Liste) {
        // Typing in the list searches: the letters go to the search field.
        const QString t = touche->text();
        if (!t.isEmpty() && t.at(0).isPrint() &&
            !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            EditRecherche->setFocus();
            EditRecherche->insert(t);
            return true;
        }
        if (touche->key() == Qt::Key_Backspace && !EditRecherche->text().isEmpty()) {
            EditRecherche->backspace();
            return true;
        }
    } else if (objet == EditRecherche &&
               (touche->key() == Qt::Key_Down || touche->key() == Qt::Key_Up ||
                touche->key() == Qt::Key_PageDown || touche->key() == Qt::Key_PageUp)) {
        // The arrows move in the list while the user types.
        Liste->setFocus();
        QCoreApplication::sendEvent(Liste, evenement);
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

} // namespace lvx
