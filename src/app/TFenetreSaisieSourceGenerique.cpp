// The generic lamp and reflector window and the generic lamp selection.
#include "app/TFenetreSaisieSourceGenerique.hpp"

#include "app/TFenetreSaisieReflecteur.hpp"
#include "common/Chemins.hpp"
#include "common/ParametresApplication.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TLampeGenerique.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "sources/TSource.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace lvx {

namespace {

constexpr std::array<GenreReflecteur, 3> kGenres = {
    GenreReflecteur::Circulaire, GenreReflecteur::Parabolique, GenreReflecteur::AGrille};

std::string imageBouton(GenreReflecteur g) {
    switch (g) {
    case GenreReflecteur::Circulaire:
        return "ReflecteurCirculaire.bmp";
    case GenreReflecteur::Parabolique:
        return "ReflecteurParabolique.bmp";
    case GenreReflecteur::AGrille:
        return "ReflecteurAGrille.bmp";
    }
    return {};
}

QString texteLocal(double v) {
    return QLocale().toString(v, 'g', 6);
}

} // namespace

std::optional<LampeChoisie> choisitLampeGenerique(QWidget* parent, const LampeChoisie& courante) {
    TFenetreSelectionLampeGenerique f(courante, parent);
    if (f.exec() != QDialog::Accepted)
        return std::nullopt;
    return f.lampe();
}

TFenetreSaisieSourceGenerique::TFenetreSaisieSourceGenerique(const TSource* source, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FenetreSaisieSourceGenerique"));
    setWindowTitle(libelle(371));
    auto* disposition = new QGridLayout(this);
    auto* lampe = new QGroupBox(libelle(398), this);
    auto* l = new QVBoxLayout(lampe);
    BtnLampe = new QPushButton(libelle(369), lampe);
    MemoLampe = new QPlainTextEdit(lampe);
    MemoLampe->setReadOnly(true);
    l->addWidget(BtnLampe);
    l->addWidget(MemoLampe);
    ComboVitrage = new QComboBox(lampe);
    ComboVitrage->setPlaceholderText(libelle(862));
    for (int n : {863, 864, 865})
        ComboVitrage->addItem(libelle(n));
    ComboVitrage->setCurrentIndex(-1);
    l->addWidget(ComboVitrage);
    disposition->addWidget(lampe, 0, 0);
    auto* reflecteur = new QGroupBox(libelle(397), this);
    auto* r = new QVBoxLayout(reflecteur);
    for (GenreReflecteur g : kGenres) {
        auto* b = new QPushButton(libelle(descriptionReflecteur(g).legende), reflecteur);
        // The kind's small scheme beside its name, when installed.
        QPixmap image;
        if (image.load(QString::fromStdString(
                resoudreChemin(contexteInstalle().racine() + "Images\\" + imageBouton(g))
                    .string()))) {
            b->setIcon(QIcon(image));
            b->setIconSize(image.size());
        }
        r->addWidget(b);
        BoutonsReflecteur.push_back(b);
        connect(b, &QPushButton::clicked, this, [this, g] {
            try {
                TFenetreSaisieReflecteur f(g, FGenre == g ? FValeurs : std::vector<int>{}, this);
                if (f.exec() == QDialog::Accepted)
                    choisitReflecteur(g, f.valeurs());
            } catch (const std::exception& e) {
                afficheErreur(this, windowTitle(), texteException(e));
            }
        });
    }
    MemoReflecteur = new QPlainTextEdit(reflecteur);
    MemoReflecteur->setReadOnly(true);
    r->addWidget(MemoReflecteur);
    disposition->addWidget(reflecteur, 0, 1);
    Frame_Valide1 = new TFrame_Valide(this);
    Frame_Valide1->definitSujetAide(kSujetSourceGenerique);
    disposition->addWidget(Frame_Valide1, 1, 0, 1, 2);
    connect(BtnLampe, &QPushButton::clicked, this, [this] {
        try {
            if (auto lampe_choisie = choisitLampeGenerique(this, FLampe))
                choisitLampe(*lampe_choisie);
        } catch (const std::exception& e) {
            afficheErreur(this, windowTitle(), texteException(e));
        }
    });
    connect(ComboVitrage, &QComboBox::currentIndexChanged, this, [this] { majAffichage(); });

    // A generic lamp source being modified: its reflector, power and glazing.
    if (source != nullptr && source->getNumGenreSource() == kGenreLampeEtReflecteurGeneriques &&
        source->getReflecteurGenerique()) {
        IReflecteur& refl = *source->getReflecteurGenerique();
        for (GenreReflecteur g : kGenres)
            if (refl.codeDeReflecteur() == codeReflecteur(g)) {
                std::vector<double> v;
                for (std::int32_t i = 0; i < refl.nombreDeDescripteurs(); ++i)
                    v.push_back(refl.valeurDescripteur(refl.codeDescripteur(i)));
                FGenre = g;
                FValeurs = valeursFenetre(g, v);
            }
        if (const auto* lg =
                dynamic_cast<const TLampeGenerique*>(source->getEmetteurPrimaire().get())) {
            FLampe.code = lg->codeTovelLampe();
            FLampe.categorie = lg->categorieLampe();
            FLampe.puissance = static_cast<int>(std::lround(lg->puissanceElectriqueConsommee()));
            ComboVitrage->setCurrentIndex(static_cast<int>(lg->vitrageProtection()));
        }
    }
    majAffichage();
}

void TFenetreSaisieSourceGenerique::choisitReflecteur(GenreReflecteur genre,
                                                      const std::vector<int>& valeurs_fenetre) {
    FGenre = genre;
    FValeurs = valeurs_fenetre;
    majAffichage();
}

void TFenetreSaisieSourceGenerique::choisitLampe(const LampeChoisie& lampe) {
    FLampe = lampe;
    majAffichage();
}

void TFenetreSaisieSourceGenerique::choisitVitrage(int indice) {
    ComboVitrage->setCurrentIndex(indice);
}

std::string TFenetreSaisieSourceGenerique::recupererCodeReflecteur() const {
    return FGenre ? codeReflecteur(*FGenre) : std::string();
}

std::vector<double> TFenetreSaisieSourceGenerique::recupererDescriptionReflecteur() const {
    return FGenre ? valeursModele(*FGenre, FValeurs) : std::vector<double>{};
}

TypeVitrageProtection TFenetreSaisieSourceGenerique::recupererTypeVitrage() const {
    return static_cast<TypeVitrageProtection>(std::max(ComboVitrage->currentIndex(), 0));
}

void TFenetreSaisieSourceGenerique::majAffichage() {
    if (FLampe.code.empty()) {
        MemoLampe->setPlainText(libelle(409));
    } else {
        MemoLampe->setPlainText(
            libelle(370) + QStringLiteral(" : ") + texteLocal(FLampe.puissance) +
            QStringLiteral(" W\n") + libelle(372) + QStringLiteral(" : ") +
            libelle(TLampeGenerique::indiceTraductionLampe(lvx::contexteInstalle(), FLampe.code)));
    }
    if (!FGenre) {
        MemoReflecteur->setPlainText(libelle(410));
    } else {
        const std::string code = codeReflecteur(*FGenre);
        QStringList lignes{libelle(TReflecteursGeneriques::traduireTypeReflecteur(code))};
        const auto refl = TReflecteursGeneriques::genereReflecteur(lvx::contexteInstalle(), code);
        // Each value as the reflector's window enters it, with its unit: lengths in
        // millimetres, the reflectance (the window's last value) in percent.
        const auto& ordre = ordreDescripteurs(*FGenre);
        for (std::int32_t i = 0; i < refl->nombreDeDescripteurs(); ++i) {
            const std::size_t f = ordre.at(static_cast<std::size_t>(i));
            lignes << libelle(TReflecteursGeneriques::traduireDescripteurReflecteur(
                          code, refl->codeDescripteur(i))) +
                          QStringLiteral(" : ") + texteLocal(FValeurs.at(f)) +
                          (f + 1 == ordre.size() ? QStringLiteral(" %") : QStringLiteral(" mm"));
        }
        MemoReflecteur->setPlainText(lignes.join(QLatin1Char('\n')));
    }
    const bool complet =
        FGenre.has_value() && !FLampe.code.empty() && ComboVitrage->currentIndex() >= 0;
    Frame_Valide1->BitBtnOK->setVisible(complet);
    Frame_Valide1->BitBtnOK->setEnabled(complet);
}

void TFenetreSaisieSourceGenerique::appliqueA(TSource& source) const {
    const std::string code = recupererCodeReflecteur();
    const auto refl = TReflecteursGeneriques::genereReflecteur(lvx::contexteInstalle(), code);
    std::vector<std::string> codes;
    for (std::int32_t i = 0; i < refl->nombreDeDescripteurs(); ++i)
        codes.push_back(refl->codeDescripteur(i));
    TSource essai(source);
    essai.initGenreSource(kGenreLampeEtReflecteurGeneriques);
    essai.majSourceGenerique(
        lvx::contexteInstalle(), code, codes, recupererDescriptionReflecteur(), FLampe.puissance,
        TLampeGenerique::codeLampeCorrespondant(lvx::contexteInstalle(), FLampe.categorie),
        recupererTypeVitrage());
    essai.initTypeSourceGenerique(lvx::contexteInstalle());
    essai.initReferenceSource(libelle(371).toStdString(), "");
    source.init(essai);
}

} // namespace lvx
