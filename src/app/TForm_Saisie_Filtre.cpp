// The filter window.
#include "app/TForm_Saisie_Filtre.hpp"

#include "app/TFenetre_Caracteristiques.hpp"
#include "app/TForm_AfficheSpectreFiltre.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TProjet.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <utility>

namespace lvx {

namespace {

// The catalogue as a table: code, supplier, reference, material, protection, scale number.
int choisitDansTableau(QWidget* parent, const std::vector<Rfiltre>& filtres, const QString& titre) {
    QDialog d(parent);
    d.setWindowTitle(titre);
    auto* v = new QVBoxLayout(&d);
    auto* t = new QTableWidget(int(filtres.size()), 6, &d);
    const QLocale l;
    for (int r = 0; r < int(filtres.size()); ++r) {
        const Rfiltre& f = filtres[std::size_t(r)];
        const QString cellules[6] = {
            QString::fromStdString(f.Nomfich),    QString::fromStdString(f.Fournisseur),
            QString::fromStdString(f.Reference),  QString::fromStdString(f.Materiau),
            QString::fromStdString(f.Typeprotec), l.toString(f.Ech2356, 'f', 1)};
        for (int c = 0; c < 6; ++c)
            t->setItem(r, c, new QTableWidgetItem(cellules[c]));
    }
    t->horizontalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->resizeColumnsToContents();
    v->addWidget(t);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(b, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    v->addWidget(b);
    d.resize(760, 480);
    if (d.exec() != QDialog::Accepted)
        return -1;
    return t->currentRow();
}

TForm_Saisie_Filtre::Choisisseur& choisisseur() {
    static TForm_Saisie_Filtre::Choisisseur c;
    return c;
}

} // namespace

void afficheCaracteristiquesFiltre(QWidget* parent, const std::string& famille,
                                   const TFiltre& filtre) {
    std::string f = famille;
    std::transform(f.begin(), f.end(), f.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const TFichierCatalogue& table = catalogueSysteme(
        f == "filtre_col" ? TableSysteme::FiltresCollectifs : TableSysteme::FiltresIndividuels);
    std::vector<std::int32_t> colonnes(std::size_t(table.getNombreDeColonnes()));
    for (std::size_t c = 0; c < colonnes.size(); ++c)
        colonnes[c] = std::int32_t(c);
    TFenetre_Caracteristiques fenetre(filtre.getIntitule(), filtre.getNomFichFiltre(), table,
                                      colonnes, parent, false);
    fenetre.exec();
}

TForm_Saisie_Filtre::Choisisseur TForm_Saisie_Filtre::remplaceChoisisseur(Choisisseur c) {
    return std::exchange(choisisseur(), std::move(c));
}

TForm_Saisie_Filtre::TForm_Saisie_Filtre(TEtatCourant& etat, QWidget* parent)
    : QDialog(parent), FEtat(etat) {
    setObjectName("Form_Saisie_Filtre");
    auto* d = new QVBoxLayout(this);
    d->addWidget(new QLabel(libelle(193), this));
    LblFiltre = new QLabel(this);
    LblFiltre->setWordWrap(true);
    QFont gras = LblFiltre->font();
    gras.setBold(true);
    LblFiltre->setFont(gras);
    d->addWidget(LblFiltre);
    PanelCatFiltre = new QWidget(this);
    auto* cat = new QHBoxLayout(PanelCatFiltre);
    SpdBtnGFiltre = new QRadioButton(libelle(88), PanelCatFiltre);
    SpdBtnAucune = new QRadioButton(QStringLiteral("-"), PanelCatFiltre);
    SpdBtnAucune->setChecked(true);
    cat->addWidget(SpdBtnGFiltre);
    cat->addWidget(SpdBtnAucune);
    d->addWidget(PanelCatFiltre);
    Panel_caracteristique_filtre = new QWidget(this);
    auto* car = new QHBoxLayout(Panel_caracteristique_filtre);
    car->addWidget(new QLabel(libelle(194), Panel_caracteristique_filtre));
    BitBtnCaract_gene = new QPushButton(libelle(142), Panel_caracteristique_filtre);
    car->addWidget(BitBtnCaract_gene);
    BitBtnCaract_spect = new QPushButton(libelle(143), Panel_caracteristique_filtre);
    car->addWidget(BitBtnCaract_spect);
    d->addWidget(Panel_caracteristique_filtre);
    Frame_Valide1 = new TFrame_Valide(this, &FEtat.modeCourant);
    Frame_Valide1->definitPageAide(61);
    d->addWidget(Frame_Valide1);
    connect(SpdBtnGFiltre, &QRadioButton::clicked, this, &TForm_Saisie_Filtre::ouvreCatalogue);
    connect(BitBtnCaract_gene, &QPushButton::clicked, this, [this] {
        try {
            afficheCaracteristiquesFiltre(this, FFichierColouInd, FEtat.filtreCourant);
        } catch (const std::exception& e) {
            afficheErreurTexte(this, QString::fromUtf8(e.what()));
        }
    });
    connect(BitBtnCaract_spect, &QPushButton::clicked, this, [this] {
        TForm_AfficheSpectreFiltre f(this);
        f.setFSpectreFiltre(FEtat.filtreCourant.getRepartSpectrale());
        f.exec();
    });
    resize(432, 217);
}

void TForm_Saisie_Filtre::majTitre() {
    int legende = 0;
    switch (FEtat.modeCourant) {
    case TypeMode::Ajout:
        legende = 43;
        break;
    case TypeMode::Modif:
        legende = 44;
        break;
    case TypeMode::Supprime:
        legende = 45;
        break;
    default:
        throw ErreurLvx("mode inconnu");
    }
    setWindowTitle(libelle(legende) + QStringLiteral(" : ") +
                   QString::fromStdString(FEtat.filtreCourant.getIntitule()));
    LblFiltre->setText(QString::fromStdString(FEtat.filtreCourant.getIntitule()));
}

void TForm_Saisie_Filtre::preparer() {
    const TProjet* p = FEtat.projetCourant;
    switch (FEtat.modeCourant) {
    case TypeMode::Ajout:
        FEtat.filtreCourant = TFiltre();
        setWindowTitle(libelle(46));
        LblFiltre->clear();
        SpdBtnAucune->setChecked(true);
        Panel_caracteristique_filtre->setEnabled(false);
        Frame_Valide1->BitBtnOK->setEnabled(false);
        PanelCatFiltre->setEnabled(true);
        return;
    case TypeMode::Modif:
    case TypeMode::Supprime: {
        if (p == nullptr)
            throw ErreurLvx("mode inconnu");
        const std::int32_t n = FEtat.numeroCourant;
        // Source genres 6 and 7 share their numbers with the workstation kinds: the family of
        // filters placed in front of sources decides first.
        const bool source = FFichierColouInd == "FILTRE_Col" ||
                            (FModelePoint != kGenrePosteFixe && FModelePoint != kGenrePosteMobile);
        const TFiltre* f = source ? p->getListeSource(n).getFiltreSource()
                           : FModelePoint == kGenrePosteFixe
                               ? p->getListePosteFixe(n).getFiltre()
                               : p->getListePosteMobile(n).getFiltre();
        FEtat.filtreCourant = f != nullptr ? TFiltre(*f) : TFiltre();
        const bool modif = FEtat.modeCourant == TypeMode::Modif;
        SpdBtnGFiltre->setChecked(modif);
        PanelCatFiltre->setEnabled(modif);
        Panel_caracteristique_filtre->setEnabled(true);
        Frame_Valide1->BitBtnOK->setEnabled(true);
        majTitre();
        return;
    }
    default:
        throw ErreurLvx("mode inconnu");
    }
}

std::vector<Rfiltre> TForm_Saisie_Filtre::catalogue() const {
    return lireFichierFiltres(cheminBaseFiltres(FFichierColouInd, langueCourante()));
}

void TForm_Saisie_Filtre::choisitFiltre(int k) {
    const std::vector<Rfiltre> c = catalogue();
    const Rfiltre& r = c.at(std::size_t(k));
    FEtat.filtreCourant.init(r.Nomfich, r.Reference);
    SpdBtnGFiltre->setChecked(true);
    majTitre();
    Panel_caracteristique_filtre->setEnabled(true);
    Frame_Valide1->BitBtnOK->setEnabled(true);
}

void TForm_Saisie_Filtre::ouvreCatalogue() {
    try {
        const std::vector<Rfiltre> c = catalogue();
        const bool col = FFichierColouInd == "FILTRE_Col";
        const QString titre = libelle(col ? 377 : 376);
        const int k =
            choisisseur() ? choisisseur()(this, c, titre) : choisitDansTableau(this, c, titre);
        if (k < 0 || k >= int(c.size())) {
            SpdBtnAucune->setChecked(true);
            return;
        }
        choisitFiltre(k);
    } catch (const std::exception& e) {
        SpdBtnAucune->setChecked(true);
        afficheErreurTexte(this, QString::fromUtf8(e.what()));
    }
}

} // namespace lvx
