// The effective filter list window.
#include "app/TForm_Affiche_ListeFiltre.hpp"

#include "app/ResultatsCommuns.hpp"
#include "app/TEditionLocal.hpp"
#include "app/TForm_AfficheSpectreFiltre.hpp"
#include "app/TForm_Saisie_Filtre.hpp"
#include "common/Assertion.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TFiltre.hpp"
#include "report/MaterielRapport.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/SujetsAide.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lvx {

namespace {

// Column captions of the filter table: maker, name, kind of protection, visible transmittance.
constexpr int kMsgFabricant = 946;
constexpr int kMsgDesignation = 947;
constexpr int kMsgGenreProtection = 948;
constexpr int kMsgTransmissionVisible = 949;
constexpr int kNbColonnes = 5;

// A text field of a filter record, without the blanks and the dash that join it to the next
// one in the joined label ("Modelled - ").
QString champ(const std::string& s) {
    QString t = QString::fromStdString(s).trimmed();
    while (t.endsWith(u'-'))
        t = t.chopped(1).trimmed();
    return t;
}

} // namespace

QStringList champsFiltre(const TFiltre& filtre, double echelon) {
    const Rfiltre& r = filtre.getCaractFiltre();
    const QLocale l;
    return {champ(r.Fournisseur), champ(r.Reference), champ(r.Typeprotec),
            echelon > 0 ? texteFixe(echelon, 1) : QString(),
            l.toString(100.0 * r.TVis2356, 'g', 3) + QStringLiteral(" %")};
}

TForm_Affiche_ListeFiltre::TForm_Affiche_ListeFiltre(TEtatCourant& etat, TEditionLocal& edition,
                                                     QWidget* parent)
    : QDialog(parent), FEtat(etat), FEdition(edition) {
    setObjectName("Form_Affiche_ListeFiltre");
    auto* d = new QVBoxLayout(this);
    ComBox_Liste = new QComboBox(this);
    d->addWidget(ComBox_Liste);
    Lbl_IlexisteUnFiltre = new QLabel(this);
    Lbl_IlexisteUnFiltre->setStyleSheet("color: #b00000;");
    d->addWidget(Lbl_IlexisteUnFiltre);
    auto* nb = new QHBoxLayout;
    nb->addWidget(new QLabel(libelle(34), this));
    Edt_NbFiltrebon = new QLineEdit(this);
    Edt_NbFiltrebon->setReadOnly(true);
    Edt_NbFiltrebon->setMaximumWidth(60);
    nb->addWidget(Edt_NbFiltrebon);
    nb->addStretch();
    d->addLayout(nb);
    auto* groupe = new QGroupBox(libelle(196), this);
    auto* g = new QVBoxLayout(groupe);
    // One filter a row, each field in its own column: nothing is cut inside a word.
    ListBox_ListeFiltre = new QTableWidget(0, kNbColonnes, groupe);
    ListBox_ListeFiltre->setObjectName("TableFiltres");
    ListBox_ListeFiltre->setHorizontalHeaderLabels(
        {libelle(kMsgFabricant), libelle(kMsgDesignation), libelle(kMsgGenreProtection),
         libelle(33), libelle(kMsgTransmissionVisible)});
    ListBox_ListeFiltre->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListBox_ListeFiltre->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox_ListeFiltre->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox_ListeFiltre->verticalHeader()->hide();
    ListBox_ListeFiltre->setWordWrap(false);
    ListBox_ListeFiltre->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ListBox_ListeFiltre->horizontalHeader()->setStretchLastSection(true);
    g->addWidget(ListBox_ListeFiltre);
    d->addWidget(groupe, 1);
    Lbl_Conseil = new QLabel(this);
    Lbl_Conseil->setObjectName("Lbl_Conseil");
    Lbl_Conseil->setWordWrap(true);
    Lbl_Conseil->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Lbl_Conseil->setFrameShape(QFrame::StyledPanel);
    Lbl_Conseil->setMargin(6);
    d->addWidget(Lbl_Conseil);
    Panel_caracteristique_filtre = new QWidget(this);
    auto* caract = new QHBoxLayout(Panel_caracteristique_filtre);
    caract->setContentsMargins(0, 0, 0, 0);
    caract->addWidget(new QLabel(libelle(194), Panel_caracteristique_filtre));
    BitBtnCaract_gene = new QPushButton(libelle(142), Panel_caracteristique_filtre);
    caract->addWidget(BitBtnCaract_gene);
    BitBtnCaract_spect = new QPushButton(libelle(143), Panel_caracteristique_filtre);
    caract->addWidget(BitBtnCaract_spect);
    caract->addStretch();
    d->addWidget(Panel_caracteristique_filtre);
    auto* choix = new QHBoxLayout;
    LbL_selectFiltre = new QLabel(this);
    Btn_Validefiltre = new QPushButton(libelle(195), this);
    Btn_Validefiltre->setObjectName("Btn_Validefiltre");
    choix->addWidget(LbL_selectFiltre, 1);
    choix->addWidget(Btn_Validefiltre);
    d->addLayout(choix);
    auto* bas = new QHBoxLayout;
    Btn_AjoutRapport = new QPushButton(libelle(160), this);
    Btn_AjoutRapport->setObjectName("Btn_AjoutRapport");
    Btn_Fermer = new QPushButton(libelle(188), this);
    bas->addWidget(Btn_AjoutRapport);
    bas->addStretch();
    bas->addWidget(Btn_Fermer);
    d->addLayout(bas);
    connect(ComBox_Liste, &QComboBox::activated, this, [this](int i) { choisitListe(i + 1); });
    connect(Btn_Validefiltre, &QPushButton::clicked, this, [this] { valideFiltre(); });
    connect(BitBtnCaract_gene, &QPushButton::clicked, this,
            &TForm_Affiche_ListeFiltre::afficheCaracteristiques);
    connect(BitBtnCaract_spect, &QPushButton::clicked, this,
            &TForm_Affiche_ListeFiltre::afficheSpectre);
    connect(Btn_AjoutRapport, &QPushButton::clicked, this, [this] { ajouteAuRapport(); });
    connect(Btn_Fermer, &QPushButton::clicked, this, &QDialog::accept);
    installeAide(this, kSujetListeFiltres);
    resize(658, 537);
}

void TForm_Affiche_ListeFiltre::initialise() {
    TProjet& p = *FEtat.projetCourant;
    Btn_AjoutRapport->setEnabled(rapportDisponible(p));
    ComBox_Liste->clear();
    FArcs.clear();
    Lbl_Conseil->setVisible(FTypePoste != TypePoste::grille);
    if (FTypePoste != TypePoste::grille)
        FArcs = arcsConseilles(contexteInstalle(), p, contexteInstalle().echelonsSoudage());
    switch (FTypePoste) {
    case TypePoste::grille:
        setWindowTitle(libelle(23) + QString::number(FEtat.numeroCourant));
        for (std::int32_t i = 1; i <= p.getNbSource(); ++i)
            ComBox_Liste->addItem(QStringLiteral("Source %1 : ").arg(i) +
                                  QString::fromStdString(referenceSourceInstallee(
                                      p.getListeSource(i), contexteInstalle())));
        break;
    case TypePoste::PFixe:
        setWindowTitle(libelle(24));
        for (std::int32_t i = 1; i <= p.getNbPWFixe(); ++i)
            ComBox_Liste->addItem(libelle(26) + QStringLiteral(" ") + QString::number(i));
        break;
    case TypePoste::PMobile:
        setWindowTitle(libelle(25));
        for (std::int32_t i = 1; i <= p.getNbPWMobil(); ++i)
            ComBox_Liste->addItem(libelle(27) + QStringLiteral(" ") + QString::number(i));
        break;
    }
    if (ComBox_Liste->count() > 0) {
        ComBox_Liste->setCurrentIndex(0);
        choisitListe(1);
    }
}

const TListeFiltre* TForm_Affiche_ListeFiltre::listeCourante(std::int32_t& numero_liste) const {
    // A grid's list has one entry per source (the one chosen); a workstation's list, one for
    // the sources together, is that of the workstation chosen.
    const bool grille = FTypePoste == TypePoste::grille;
    numero_liste = grille ? FNumSelect : 1;
    return FEtat.projetCourant->listeFiltre(FTypePoste, grille ? FEtat.numeroCourant : FNumSelect);
}

void TForm_Affiche_ListeFiltre::choisitListe(int k) {
    FNumSelect = k;
    ListBox_ListeFiltre->setRowCount(0);
    LbL_selectFiltre->setText(libelle(30) + QStringLiteral(" ") +
                              libelle(FTypePoste == TypePoste::grille ? 28 : 29) +
                              QString::number(k));
    std::int32_t n = 1;
    const TListeFiltre* l = listeCourante(n);
    afficheConseil(FTypePoste == TypePoste::grille ? nullptr : l);
    if (l == nullptr) {
        Lbl_IlexisteUnFiltre->setText(libelle(32));
        Edt_NbFiltrebon->setText(QStringLiteral("0"));
        return;
    }
    switch (l->getIlexisteUnFiltre(n)) {
    case ReponseTestFiltre::RepOui:
        Lbl_IlexisteUnFiltre->clear();
        break;
    case ReponseTestFiltre::RepNon:
        Lbl_IlexisteUnFiltre->setText(libelle(31));
        break;
    case ReponseTestFiltre::NonTeste:
        Lbl_IlexisteUnFiltre->setText(libelle(32));
        break;
    }
    const std::int32_t bons = l->getNbFiltreBon(n);
    Edt_NbFiltrebon->setText(QString::number(bons));
    ListBox_ListeFiltre->setRowCount(bons);
    for (std::int32_t j = 1; j <= bons; ++j) {
        const QStringList champs = champsFiltre(l->getFiltre(n, j), l->getEchelonFiltre(n, j));
        for (int c = 0; c < kNbColonnes; ++c) {
            auto* item = new QTableWidgetItem(champs[c]);
            if (c >= 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ListBox_ListeFiltre->setItem(j - 1, c, item);
        }
    }
    if (bons > 0)
        ListBox_ListeFiltre->selectRow(0);
}

void TForm_Affiche_ListeFiltre::afficheConseil(const TListeFiltre* liste) {
    if (FTypePoste == TypePoste::grille) {
        Lbl_Conseil->clear();
        return;
    }
    const auto nombre = [](double x) { return QLocale().toString(x, 'g', 3).toStdString(); };
    const std::vector<LigneConseil> lignes =
        lignesConseil(textesInstalles(), conseilPoste(liste), FArcs,
                      contexteInstalle().echelonsSoudage().norme(), nombre);
    // One paragraph per kind of advice: the filter the limits require in bold, the standard's
    // recommendations below their heading, the skin note in red.
    QString html;
    bool ouvert = false;
    const auto ouvre = [&](const QString& style) {
        html += (ouvert ? QStringLiteral("</p>") : QString()) +
                QStringLiteral("<p style=\"margin:4px 0 0 0;%1\">").arg(style);
        ouvert = true;
    };
    for (const LigneConseil& l : lignes) {
        // The two blanks between the domains of a line stay two.
        const QString t = QString::fromStdString(l.texte).toHtmlEscaped().replace(
            QStringLiteral("  "), QStringLiteral("&nbsp; "));
        switch (l.genre) {
        case LigneConseil::Genre::FiltrePropose:
        case LigneConseil::Genre::Norme:
            ouvre(QString());
            html += QStringLiteral("<b>") + t + QStringLiteral("</b>");
            break;
        case LigneConseil::Genre::Domaines:
        case LigneConseil::Genre::Arc:
            if (!ouvert)
                ouvre(QString());
            html += QStringLiteral("<br>&nbsp;&nbsp;&nbsp;") + t;
            break;
        case LigneConseil::Genre::Peau:
            ouvre(QStringLiteral(" color:#b00000;"));
            html += t;
            break;
        }
    }
    if (ouvert)
        html += QStringLiteral("</p>");
    Lbl_Conseil->setTextFormat(Qt::RichText);
    Lbl_Conseil->setText(html);
    Lbl_Conseil->setVisible(!lignes.empty());
}

bool TForm_Affiche_ListeFiltre::filtreSelectionne() {
    const QModelIndexList choisies = ListBox_ListeFiltre->selectionModel()->selectedRows();
    const int ligne = choisies.isEmpty() ? -1 : choisies.front().row();
    std::int32_t n = 1;
    const TListeFiltre* l = listeCourante(n);
    if (ligne < 0 || l == nullptr)
        return false;
    FEtat.filtreCourant.init(contexteInstalle().racine(), l->getNomFiltre(n, ligne + 1),
                             std::string());
    return true;
}

bool TForm_Affiche_ListeFiltre::valideFiltre() {
    try {
        if (!filtreSelectionne())
            return false;
        // A grid's list proposes a filter for the source chosen.
        FEdition.poseFiltre(FTypePoste == TypePoste::grille ? TypeObjetLocal::Source
                                                            : typeObjetDe(FTypePoste),
                            FNumSelect, FEtat.filtreCourant);
        // The change of the room wrote the open report out: nothing more can be added to it.
        Btn_AjoutRapport->setEnabled(rapportDisponible(*FEtat.projetCourant));
        return true;
    } catch (const std::exception& e) {
        afficheErreurTexte(this, texteException(e));
        return false;
    }
}

void TForm_Affiche_ListeFiltre::afficheCaracteristiques() {
    try {
        if (!filtreSelectionne())
            return;
        afficheCaracteristiquesFiltre(this, FFichierColOuInd, FEtat.filtreCourant);
    } catch (const std::exception& e) {
        afficheErreurTexte(this, texteException(e));
    }
}

// Every list of the kind shown, not only the one chosen: the report's protection chapter lists
// them all.
bool TForm_Affiche_ListeFiltre::ajouteAuRapport() {
    const TProjet& p = *FEtat.projetCourant;
    return lvx::ajouteAuRapport(this, p, [this, &p](const std::string& rep) {
        switch (FTypePoste) {
        case TypePoste::grille:
            ecritFiltresGrille(textesInstalles(), rep, p, FEtat.numeroCourant);
            return;
        case TypePoste::PFixe:
            ecritFiltresPostesFixes(contexteInstalle(), rep, p);
            return;
        case TypePoste::PMobile:
            ecritFiltresPostesMobiles(contexteInstalle(), rep, p);
            return;
        }
        LVX_INATTEIGNABLE("genre de poste");
    });
}

void TForm_Affiche_ListeFiltre::afficheSpectre() {
    try {
        if (!filtreSelectionne())
            return;
        TForm_AfficheSpectreFiltre f(this);
        f.setFSpectreFiltre(FEtat.filtreCourant.getRepartSpectrale());
        f.exec();
    } catch (const std::exception& e) {
        afficheErreurTexte(this, texteException(e));
    }
}

} // namespace lvx
