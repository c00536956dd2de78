// The filter window.
#include "app/TForm_Saisie_Filtre.hpp"

#include "app/TFenetreSelectionDansBase.hpp"
#include "app/TFenetre_Caracteristiques.hpp"
#include "app/TForm_AfficheSpectreFiltre.hpp"
#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TFiltre.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <utility>

namespace lvx {

namespace {

bool estFamilleCollective(const std::string& famille) {
    std::string f = famille;
    std::transform(f.begin(), f.end(), f.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return f == "filtre_col";
}

const TFichierCatalogue& tableFamille(const std::string& famille) {
    return contexteInstalle().catalogue(estFamilleCollective(famille)
                                            ? TableSysteme::FiltresCollectifs
                                            : TableSysteme::FiltresIndividuels);
}

// The columns the chooser lists and their widths in characters: code, name, then what sets
// filters apart (scale number or tint, kind of protection, equipment, material).
struct ColonnesFiltre {
    std::vector<std::int32_t> colonnes;
    std::vector<int> largeurs;
};
const ColonnesFiltre& colonnesFamille(const std::string& famille) {
    static const ColonnesFiltre collectifs{{0, 1, 3, 6, 5}, {11, 32, 12, 20, 22}};
    static const ColonnesFiltre individuels{{0, 1, 3, 6, 5, 7, 8}, {6, 24, 14, 20, 20, 22, 10}};
    return estFamilleCollective(famille) ? collectifs : individuels;
}

TForm_Saisie_Filtre::Choisisseur& choisisseur() {
    static TForm_Saisie_Filtre::Choisisseur c;
    return c;
}

} // namespace

void afficheCaracteristiquesFiltre(QWidget* parent, const std::string& famille,
                                   const TFiltre& filtre) {
    const TFichierCatalogue& table = tableFamille(famille);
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

namespace {

// "Maker - name" of a filter record, each field without its trailing blanks and dash.
std::string intituleFiltre(const TFiltre& f) {
    const auto net = [](std::string t) {
        while (!t.empty() && (t.back() == ' ' || t.back() == '-'))
            t.pop_back();
        return t;
    };
    const std::string fabricant = net(f.getCaractFiltre().Fournisseur);
    const std::string nom = net(f.getCaractFiltre().Reference);
    return fabricant.empty() ? nom : fabricant + " - " + nom;
}

} // namespace

namespace {
// "Without filter", the caption of the radio button that takes the filter away.
constexpr int kMsgSansFiltre = 800;
} // namespace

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
    // A filter from the catalogue, or none.
    SpdBtnGFiltre = new QRadioButton(libelle(88), PanelCatFiltre);
    SpdBtnAucune = new QRadioButton(libelle(kMsgSansFiltre), PanelCatFiltre);
    SpdBtnAucune->setChecked(true);
    cat->addWidget(SpdBtnGFiltre);
    cat->addWidget(SpdBtnAucune);
    cat->addStretch();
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
    Frame_Valide1->definitSujetAide(kSujetFiltre);
    d->addWidget(Frame_Valide1);
    connect(SpdBtnGFiltre, &QRadioButton::clicked, this, &TForm_Saisie_Filtre::ouvreCatalogue);
    connect(BitBtnCaract_gene, &QPushButton::clicked, this, [this] {
        try {
            afficheCaracteristiquesFiltre(this, FFichierColouInd, FEtat.filtreCourant);
        } catch (const std::exception& e) {
            afficheErreurTexte(this, texteException(e));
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

const TFichierCatalogue& TForm_Saisie_Filtre::catalogue() const {
    return tableFamille(FFichierColouInd);
}

void TForm_Saisie_Filtre::choisitFiltre(const std::string& code, const std::string& reference) {
    // The label comes from the filter's record in the catalogue of the user's language; the
    // table's two references (its French designation, then the code again) are the fallback.
    std::string intitule = reference;
    try {
        const auto catalogue = contexteInstalle().cataloguesFiltres(
            estFamilleCollective(FFichierColouInd) ? FamilleFiltres::Collective
                                                   : FamilleFiltres::Individuelle);
        for (const auto& f : catalogue->filtres)
            if (f->getNomFichFiltre() == code) {
                intitule = intituleFiltre(*f);
                break;
            }
    } catch (const std::exception&) {
        // Without the catalogue, the table's words.
    }
    FEtat.filtreCourant.init(contexteInstalle().racine(), code, intitule);
    SpdBtnGFiltre->setChecked(true);
    majTitre();
    Panel_caracteristique_filtre->setEnabled(true);
    Frame_Valide1->BitBtnOK->setEnabled(true);
}

void TForm_Saisie_Filtre::ouvreCatalogue() {
    try {
        const TFichierCatalogue& table = catalogue();
        const ColonnesFiltre& c = colonnesFamille(FFichierColouInd);
        const QString titre = libelle(estFamilleCollective(FFichierColouInd) ? 377 : 376);
        std::optional<ChoixFiltre> choix;
        if (choisisseur()) {
            choix = choisisseur()(this, table, c.colonnes, titre);
        } else {
            TFenetreSelectionDansBase fenetre(
                table, c.colonnes, c.largeurs, titre,
                QString::fromStdString(
                    resoudreChemin(contexteInstalle().racine() + "Images\\filtre.ico").string()),
                kSujetFiltre, FEtat.filtreCourant.getNomFichFiltre(), this);
            if (fenetre.exec() == QDialog::Accepted)
                choix = ChoixFiltre{fenetre.codeChoisi(), fenetre.referenceChoisie()};
        }
        if (!choix) {
            SpdBtnAucune->setChecked(true);
            return;
        }
        choisitFiltre(choix->code, choix->reference);
    } catch (const std::exception& e) {
        SpdBtnAucune->setChecked(true);
        afficheErreurTexte(this, texteException(e));
    }
}

} // namespace lvx
