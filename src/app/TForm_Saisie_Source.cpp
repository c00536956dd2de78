// The source window.
#include "app/TForm_Saisie_Source.hpp"

#include "app/FamillesSource.hpp"
#include "app/TEtatCourant.hpp"
#include "app/TFenetreSaisieFourGenerique.hpp"
#include "app/TFenetreSaisieSourceGenerique.hpp"
#include "app/TFenetreSelectionDansBase.hpp"
#include "app/TFenetre_Caracteristiques.hpp"
#include "app/TFormCaracFourGenerique.hpp"
#include "app/TForm_SaisieSpectre.hpp"
#include "app/TForm_Saisie_TypeSourcePerso.hpp"
#include "app/TFrameSaisieDistanceTemps.hpp"
#include "app/TFrame_Graph_Coordonnee.hpp"
#include "app/TFrame_Graph_rotation.hpp"
#include "app/TFrame_Saisie_multisources.hpp"
#include "app/TTFenetreCaracGenSourceGenerique.hpp"
#include "common/Assertion.hpp"
#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "exposure/TProjet.hpp"
#include "geometry/TVecteur.hpp"
#include "sources/CataloguesSysteme.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TFourGenerique.hpp"
#include "sources/TReflecteursGeneriques.hpp"
#include "sources/TTypeDeSource.hpp"
#include "widgets/ApercuRotation.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TFrame_Valide.hpp"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lvx {

namespace {

// The height of a new source (metres), under a lower ceiling the ceiling's.
constexpr double kHauteurSourceNeuve = 2.0;
// Thrown by preparer() when the mode is neither Ajout nor Modif.
constexpr const char* kModeInconnu = "mode inconnu";
// Thrown by preparer() in Modif when the source's genre matches none of the known families or
// generic kinds.
constexpr const char* kTypeNonSupporte = "Type de source non supporté";

QString chemin(const std::string& relatif) {
    // Joins the install root and the relative path, resolves the result and gives it back as a
    // QString for Qt's loaders and windows.
    return QString::fromStdString(resoudreChemin(contexteInstalle().racine() + relatif).string());
}

// The working source's model in the point frame: its genre, 1 for a source not chosen yet.
std::uint8_t modelePoint(const TSource& s) {
    // For example, genre 0 gives 1, and genre 12 gives 12.
    return s.getNumGenreSource() == 0 ? 1 : s.getNumGenreSource();
}

} // namespace

TForm_Saisie_Source::TForm_Saisie_Source(TEtatCourant& etat, QWidget* parent)
    : QDialog(parent), FEtat(etat) {
    setObjectName(QStringLiteral("Form_Saisie_Source"));
    auto* disposition = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    disposition->addLayout(haut, 1);

    // Left: the families, the picture and the description of the choice.
    auto* gauche = new QVBoxLayout;
    haut->addLayout(gauche, 1);
    auto* familles = new QGroupBox(this);
    auto* grille = new QGridLayout(familles);
    // Each family button's id is its genre, so FFamilles->button(genre) finds the button for a
    // source's genre. Exclusivity keeps one button checked at a time.
    FFamilles = new QButtonGroup(this);
    FFamilles->setExclusive(true);
    int i = 0;
    for (const FamilleSource& f : famillesSource()) {
        auto* b = new QToolButton(familles);
        b->setCheckable(true);
        b->setText(libelle(f.messageBouton));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        FFamilles->addButton(b, f.genre);
        // The buttons fill a grid two wide: button i goes to row i / 2, column i % 2. For example,
        // i = 3 lands on row 1, column 1.
        grille->addWidget(b, i / 2, i % 2);
        ++i;
        const std::uint8_t genre = f.genre;
        connect(b, &QToolButton::clicked, this, [this, genre] { choisitDansFamille(genre); });
    }
    // These lookups rely on famillesSource() holding genres 1 to 5. A genre without a button gives
    // a null pointer.
    SpdBtnGSpe = boutonFamille(1);
    SpdBtnGen = boutonFamille(2);
    SpdBtnSoud = boutonFamille(3);
    SpdBtnFour = boutonFamille(4);
    SpdBtnAutre = boutonFamille(5);
    SpeedButtonFourGenerique = new QToolButton(familles);
    SpeedButtonFourGenerique->setCheckable(true);
    SpeedButtonFourGenerique->setText(libelle(589) + QLatin1Char('\n') + libelle(595));
    SpeedButtonFourGenerique->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FFamilles->addButton(SpeedButtonFourGenerique, kGenreFourGenerique);
    grille->addWidget(SpeedButtonFourGenerique, i / 2, i % 2);
    connect(SpeedButtonFourGenerique, &QToolButton::clicked, this, [this] {
        TFenetreSaisieFourGenerique f(
            TFenetreSaisieFourGenerique::fourDeSource(*FEtat.sourceCourante), this);
        if (f.exec() != QDialog::Accepted) {
            // The click has already checked this button. On cancel, the check goes back to the
            // button of the source's real genre.
            enfonceBoutonCourant();
            return;
        }
        try {
            // choisitFourGenerique works on a copy. An exception leaves the source as it was, and
            // the button is restored here.
            choisitFourGenerique(f.four());
        } catch (const std::exception& e) {
            enfonceBoutonCourant();
            afficheErreur(this, windowTitle(), texteException(e));
        }
    });
    ++i;
    SpeedButtonSourceGenerique = new QToolButton(familles);
    SpeedButtonSourceGenerique->setCheckable(true);
    SpeedButtonSourceGenerique->setText(libelle(397) + QStringLiteral(" +\n") + libelle(398));
    SpeedButtonSourceGenerique->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FFamilles->addButton(SpeedButtonSourceGenerique, kGenreLampeEtReflecteurGeneriques);
    grille->addWidget(SpeedButtonSourceGenerique, i / 2, i % 2);
    connect(SpeedButtonSourceGenerique, &QToolButton::clicked, this, [this] {
        TSource& s = *FEtat.sourceCourante;
        TFenetreSaisieSourceGenerique f(
            s.getNumGenreSource() == kGenreLampeEtReflecteurGeneriques ? &s : nullptr, this);
        if (f.exec() != QDialog::Accepted) {
            enfonceBoutonCourant();
            return;
        }
        try {
            // appliqueA writes straight into the current source. The genre and the display are
            // updated only when it returns without throwing.
            f.appliqueA(s);
            FEtat.genreCourant = kGenreLampeEtReflecteurGeneriques;
            majApresChoix();
        } catch (const std::exception& e) {
            enfonceBoutonCourant();
            afficheErreur(this, windowTitle(), texteException(e));
        }
    });
    ++i;
    SpdBtnKelvane = new QToolButton(familles);
    SpdBtnKelvane->setCheckable(true);
    SpdBtnKelvane->setText(libelle(91));
    SpdBtnKelvane->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FFamilles->addButton(SpdBtnKelvane, kGenreCatalogueUtilisateur);
    grille->addWidget(SpdBtnKelvane, i / 2, i % 2);
    connect(SpdBtnKelvane, &QToolButton::clicked, this, [this] {
        // The window is created on the first click and kept, as a child of this dialog, for later
        // clicks.
        if (!FPerso)
            FPerso = new TForm_Saisie_TypeSourcePerso(this);
        if (FPerso->exec() != QDialog::Accepted) {
            enfonceBoutonCourant();
            return;
        }
        try {
            FPerso->appliqueA(*FEtat.sourceCourante);
            FEtat.genreCourant = kGenreCatalogueUtilisateur;
            majApresChoix();
        } catch (const std::exception& e) {
            enfonceBoutonCourant();
            afficheErreur(this, windowTitle(), texteException(e));
        }
    });
    // This hidden button, id 0, stands for "no source chosen". Checking it clears the visible
    // buttons, which an exclusive group does not allow the user to do.
    SpdBtnAucune = new QToolButton(familles);
    SpdBtnAucune->setCheckable(true);
    SpdBtnAucune->hide();
    FFamilles->addButton(SpdBtnAucune, 0);
    gauche->addWidget(familles);
    ImageSource = new QLabel(this);
    ImageSource->setFixedSize(240, 180);
    ImageSource->setAlignment(Qt::AlignCenter);
    gauche->addWidget(ImageSource, 1);
    LabelDescription = new QLabel(this);
    LabelDescription->setWordWrap(true);
    gauche->addWidget(LabelDescription);
    auto* caracteristiques = new QHBoxLayout;
    BtnCaracGenerales = new QPushButton(libelle(142), this);
    BtnCaracSpectrales = new QPushButton(libelle(143), this);
    caracteristiques->addWidget(BtnCaracGenerales);
    caracteristiques->addWidget(BtnCaracSpectrales);
    gauche->addLayout(caracteristiques);
    connect(BtnCaracGenerales, &QPushButton::clicked, this, [this] { afficheCaracteristiques(); });
    connect(BtnCaracSpectrales, &QPushButton::clicked, this, [this] { afficheSpectre(); });

    // Right: position (with the layout of copies) and orientation, or the simplified entry.
    auto* droite = new QVBoxLayout;
    haut->addLayout(droite, 1);
    PanelPosition = new QWidget(this);
    auto* position = new QVBoxLayout(PanelPosition);
    position->setContentsMargins(0, 0, 0, 0);
    Frame_Graph_Coordonnee1 = new TFrame_Graph_Coordonnee(PanelPosition);
    position->addWidget(Frame_Graph_Coordonnee1);
    BtnMultisource = new QPushButton(libelle(63), PanelPosition);
    BtnMultisource->setCheckable(true);
    position->addWidget(BtnMultisource);
    Frame_Saisie_multisources1 = new TFrame_Saisie_multisources(PanelPosition);
    Frame_Saisie_multisources1->hide();
    position->addWidget(Frame_Saisie_multisources1);
    // The layout panel is shown exactly while the button is down.
    connect(BtnMultisource, &QPushButton::toggled, Frame_Saisie_multisources1,
            &QWidget::setVisible);
    droite->addWidget(PanelPosition);
    PanelOrientation = new QWidget(this);
    auto* orientation = new QVBoxLayout(PanelOrientation);
    orientation->setContentsMargins(0, 0, 0, 0);
    Frame_Graph_rotation1 = new TFrame_Graph_rotation(PanelOrientation);
    orientation->addWidget(Frame_Graph_rotation1);
    droite->addWidget(PanelOrientation);
    connect(Frame_Graph_rotation1, &TFrame_Graph_rotation::angleModifie, this,
            [this] { afficheAxe(); });
    FrameSaisieDistanceTemps1 = new TFrameSaisieDistanceTemps(this);
    droite->addWidget(FrameSaisieDistanceTemps1);

    Frame_Valide1 = new TFrame_Valide(this, &etat.modeCourant, false);
    Frame_Valide1->definitSujetAide(kSujetSource);
    disposition->addWidget(Frame_Valide1);
    // OK goes through valide() first. When it returns false, the dialog stays open with the
    // entries as they are.
    connect(Frame_Valide1, &TFrame_Valide::okDemande, this, [this] {
        if (valide())
            accept();
    });
    BarreEtat = new QStatusBar(this);
    BarreEtat->setSizeGripEnabled(false);
    disposition->addWidget(BarreEtat);
}

QToolButton* TForm_Saisie_Source::boutonFamille(std::uint8_t genre) const {
    return qobject_cast<QToolButton*>(FFamilles->button(genre));
}

void TForm_Saisie_Source::activeSaisie(bool actif) {
    Frame_Valide1->BitBtnOK->setEnabled(actif);
    BtnCaracSpectrales->setEnabled(actif);
    // General characteristics are listed for the built-in catalogue's families and the
    // generic sources; a user catalogue's source describes itself in its own window.
    const std::uint8_t g = FEtat.sourceCourante ? FEtat.sourceCourante->getNumGenreSource() : 0;
    // g is 0 when there is no source, and then the button stays disabled.
    BtnCaracGenerales->setEnabled(
        actif &&
        ((g >= 1 && g <= 5) || g == kGenreLampeEtReflecteurGeneriques || g == kGenreFourGenerique));
    PanelPosition->setEnabled(actif);
    PanelOrientation->setEnabled(actif);
}

void TForm_Saisie_Source::preparer(const TSaisieSource& saisie) {
    // Throws before any widget changes when there is no project or no working source.
    if (FEtat.projetCourant == nullptr || !FEtat.sourceCourante)
        throw ErreurLvx("no project open");
    TProjet& projet = *FEtat.projetCourant;
    TSource& source = *FEtat.sourceCourante;
    FmodeSaisieConfig = saisie.simplifie;
    // Simplified entry hides position and orientation and shows only the distance and time frame.
    PanelPosition->setVisible(!FmodeSaisieConfig);
    PanelOrientation->setVisible(!FmodeSaisieConfig);
    FrameSaisieDistanceTemps1->setVisible(FmodeSaisieConfig);
    if (FmodeSaisieConfig)
        FrameSaisieDistanceTemps1->initDistanceTemps(saisie.distance, saisie.duree);
    Frame_Graph_Coordonnee1->initDimensionLocal(
        TPoint3DLvx(projet.getLongueur(), projet.getLargeur(), projet.getHauteur()));
    switch (FEtat.modeCourant) {
    case TypeMode::Ajout:
        // A new source starts with no family checked and with OK and the panels disabled.
        // majApresChoix() turns them on after the first choice.
        SpdBtnAucune->setChecked(true);
        FNomImageSource.clear();
        ImageSource->clear();
        ImageSource->hide();
        LabelDescription->clear();
        activeSaisie(false);
        // With 4 sources in the project, the new one is number 5.
        FEtat.numeroCourant = projet.getNbSource() + 1;
        setWindowTitle(libelle(62));
        // Model 1 is the one modelePoint gives a source not chosen yet.
        Frame_Graph_Coordonnee1->nouveauPoint(1);
        Frame_Graph_Coordonnee1->initDonnees(positionNeuve(), 1);
        Frame_Graph_rotation1->init(90, 180, 180);
        Frame_Saisie_multisources1->initNxNy(1, 1);
        Frame_Saisie_multisources1->initLxLyMax(projet.getLongueur(), projet.getLargeur());
        Frame_Saisie_multisources1->initOrigine(0, 0);
        BtnMultisource->setChecked(false);
        BtnMultisource->setVisible(!FmodeSaisieConfig);
        break;
    case TypeMode::Modif: {
        const std::uint8_t g = source.getNumGenreSource();
        QString texte;
        if (g >= 1 && g <= 5)
            texte = QString::fromStdString(referenceSourceInstallee(source, contexteInstalle()));
        else if (g == kGenreCatalogueUtilisateur)
            texte = QStringLiteral("Kelvane");
        else if (g == kGenreLampeEtReflecteurGeneriques)
            texte = libelle(371);
        else if (g == kGenreFourGenerique)
            texte = libelle(661);
        else
            throw ErreurLvx(kTypeNonSupporte);
        texte += QStringLiteral(" : ");
        // The first 8 characters of the file name are added for the built-in families except
        // welding. A shorter name is taken whole. For example, "ABCDEFGH12.QZS" gives "ABCDEFGH".
        if (g != kGenreSoudage && g <= 5)
            texte += QString::fromStdString(source.getNomFichSource().substr(0, 8));
        texte += QString::fromStdString(libelleSourceGenerique(lvx::contexteInstalle(), &source));
        activeSaisie(true);
        BtnMultisource->setChecked(false);
        // Copies can only be laid out when adding, so the button and the layout panel are hidden
        // when editing.
        BtnMultisource->hide();
        Frame_Saisie_multisources1->hide();
        enfonceBoutonCourant();
        majImage();
        LabelDescription->setText(descriptionSource());
        setWindowTitle(libelle(61) + QString::number(FEtat.numeroCourant) + QStringLiteral(" : ") +
                       texte);
        Frame_Graph_Coordonnee1->initDonnees(source.getCentreSourceDansRepereGeneral(),
                                             modelePoint(source));
        const auto a = source.Inclinaison();
        // The three angles of the stored inclination are given to the rotation frame in the same
        // order recupAngleRotation reads them back in valide().
        Frame_Graph_rotation1->init(a[0], a[1], a[2]);
        break;
    }
    default:
        throw ErreurLvx(kModeInconnu);
    }
    afficheAxe();
}

int TForm_Saisie_Source::executer(TSaisieSource& saisie) {
    preparer(saisie);
    const int r = exec();
    if (r == QDialog::Accepted) {
        // Gives 1 × 1 copies with zero spacing whenever the layout button is hidden or up. In
        // simplified mode the count is forced to 1 × 1 anyway.
        RecupMultisource(saisie.nx, saisie.ny, saisie.dy, saisie.dx);
        if (FmodeSaisieConfig) {
            saisie.distance = FrameSaisieDistanceTemps1->getDistanceExpositionMetre();
            saisie.duree = FrameSaisieDistanceTemps1->getTempsExposition();
            saisie.nx = saisie.ny = 1;
        }
    }
    // The point frame is released whether the dialog was accepted or cancelled.
    Frame_Graph_Coordonnee1->libere();
    return r;
}

void TForm_Saisie_Source::afficheAxe() {
    double x = 0, y = 0, z = 0;
    Frame_Graph_rotation1->renvoieAxeZ(x, y, z);
    BarreEtat->showMessage(libelle(90) + texteVecteur(TVecteur(x, y, z)));
}

void TForm_Saisie_Source::enfonceBoutonCourant() {
    const std::uint8_t g = FEtat.sourceCourante->getNumGenreSource();
    QAbstractButton* b = FFamilles->button(g);
    (b != nullptr ? b : SpdBtnAucune)->setChecked(true);
}

QString TForm_Saisie_Source::nomImageSource(std::uint8_t genre, const std::string& nom_fichier) {
    switch (genre) {
    case 1:
    case 2:
    case 4:
    case 5:
        // The picture name is built from the first 8 characters of the source file. For example,
        // "LAMP0001.QZS" gives "JPG\CLAMP0001.jpg".
        return chemin("JPG\\C" + nom_fichier.substr(0, 8) + ".jpg");
    case 3:
        return chemin("JPG\\Csoud.Jpg");
    case 11:
        return chemin("JPG\\LampePlusReflecteur.bmp");
    case 12:
        return chemin("JPG\\four_corps_noir.bmp");
    default:
        // Other genres have no picture, and the empty name makes majImage() hide the label.
        return {};
    }
}

void TForm_Saisie_Source::majImage() {
    const TSource& s = *FEtat.sourceCourante;
    FNomImageSource = nomImageSource(s.getNumGenreSource(), s.getNomFichSource());
    // A picture that cannot be read is not shown; the choice stands.
    QPixmap image;
    if (FNomImageSource.isEmpty() || !image.load(FNomImageSource)) {
        ImageSource->clear();
        ImageSource->hide();
    } else {
        ImageSource->setPixmap(
            image.scaled(ImageSource->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        ImageSource->show();
    }
    // In simplified entry, the distance frame shows the same picture name. It may be empty.
    if (FmodeSaisieConfig)
        FrameSaisieDistanceTemps1->initImagesource(FNomImageSource);
}

QString TForm_Saisie_Source::descriptionSource() const {
    const TSource& s = *FEtat.sourceCourante;
    QString texte = libelle(219) + QString::number(FEtat.numeroCourant) + QStringLiteral(" - ");
    switch (s.getNumGenreSource()) {
    // The generic kinds (11 and 12) get a fixed label. The catalogue families get their genre name
    // and installed reference.
    case 11:
        texte += libelle(371);
        break;
    case 12:
        texte += libelle(661);
        break;
    default:
        texte += QString::fromStdString(s.getGenreSource(lvx::contexteInstalle())) +
                 QStringLiteral("  ") +
                 QString::fromStdString(referenceSourceInstallee(s, contexteInstalle()));
    }
    return texte + QStringLiteral(" : ") +
           QString::fromStdString(libelleSourceGenerique(lvx::contexteInstalle(), &s));
}

void TForm_Saisie_Source::majLegende() {
    const QString texte = descriptionSource();
    LabelDescription->setText(texte);
    // When adding, the title carries no number. When editing, it carries numeroCourant.
    if (FEtat.modeCourant == TypeMode::Ajout)
        setWindowTitle(libelle(60) + QStringLiteral(" : ") + texte);
    else
        setWindowTitle(libelle(61) + QString::number(FEtat.numeroCourant) + QStringLiteral(" : ") +
                       texte);
}

// A new source starts above the middle of the floor, at a lamp's usual height.
TPoint3DLvx TForm_Saisie_Source::positionNeuve() const {
    const TProjet& p = *FEtat.projetCourant;
    // The source is centred on the floor at 2 m, or at the ceiling when that is lower. For
    // example, a 6 × 4 × 1.8 room gives (3, 2, 1.8).
    return TPoint3DLvx(p.getLongueur() / 2, p.getLargeur() / 2,
                       std::min(kHauteurSourceNeuve, p.getHauteur()));
}

void TForm_Saisie_Source::majApresChoix() {
    TSource& s = *FEtat.sourceCourante;
    // When adding, each new choice resets position, orientation and axis display, so earlier
    // entries are dropped. When editing, the position stays and only the point's colour follows
    // the new genre.
    if (FEtat.modeCourant == TypeMode::Ajout) {
        Frame_Graph_Coordonnee1->nouveauPoint(modelePoint(s));
        Frame_Graph_Coordonnee1->initDonnees(positionNeuve(), modelePoint(s));
        Frame_Graph_rotation1->init(90, 180, 180);
        BtnMultisource->setVisible(!FmodeSaisieConfig);
        afficheAxe();
    }
    majImage();
    majLegende();
    Frame_Graph_Coordonnee1->modifieCouleurPoint(modelePoint(s));
    activeSaisie(true);
    enfonceBoutonCourant();
}

void TForm_Saisie_Source::choisitSourceDeBase(std::uint8_t genre, const std::string& code,
                                              const std::string& reference) {
    familleDeGenre(genre); // an error naming a genre outside the families
    // The new type is read into a copy: a file that cannot be read leaves the source whole.
    TSource essai(*FEtat.sourceCourante);
    essai.initTypeSource(contexteInstalle(), contexteInstalle().racine() + "Source32\\",
                         contexteInstalle().racine() + "Courbes\\", code + ".QZS", code + ".CG");
    essai.initReferenceSource(reference, code);
    essai.initGenreSource(genre);
    // The working source is replaced only after every initialisation step has worked on the copy.
    // An exception reaches the caller's catch, which restores the button.
    FEtat.sourceCourante->init(essai);
    FEtat.genreCourant = genre;
    majApresChoix();
}

void TForm_Saisie_Source::choisitFourGenerique(const FourSaisi& four) {
    // Built on a copy as well, so a failure inside majFourGenerique or initTypeSourceGenerique
    // leaves the working source unchanged.
    TSource essai(*FEtat.sourceCourante);
    essai.initGenreSource(kGenreFourGenerique);
    essai.majFourGenerique(lvx::contexteInstalle(), four.forme, four.diametreMetre,
                           four.largeurMetre, four.hauteurMetre, four.temperatureDegre);
    essai.initTypeSourceGenerique(lvx::contexteInstalle());
    essai.initReferenceSource(libelle(661).toStdString(), "");
    FEtat.sourceCourante->init(essai);
    FEtat.genreCourant = kGenreFourGenerique;
    majApresChoix();
}

void TForm_Saisie_Source::choisitDansFamille(std::uint8_t genre) {
    try {
        const FamilleSource& f = familleDeGenre(genre);
        const TSource& s = *FEtat.sourceCourante;
        TFenetreSelectionDansBase fenetre(
            contexteInstalle().catalogue(f.table), f.colonnes, f.largeurs,
            libelle(588) + QLatin1Char(' ') + libelle(f.messageTitre),
            chemin(std::string("Images\\") + f.icone), kSujetSelectionCatalogue,
            s.getNumGenreSource() == genre ? s.getCodeTovelSource() : std::string(), this);
        if (fenetre.exec() != QDialog::Accepted) {
            enfonceBoutonCourant();
            return;
        }
        choisitSourceDeBase(genre, fenetre.codeChoisi(), fenetre.referenceChoisie());
    } catch (const std::exception& e) {
        enfonceBoutonCourant();
        afficheErreur(this, windowTitle(), texteException(e));
    }
}

void TForm_Saisie_Source::RecupMultisource(std::int32_t& nb_en_x, std::int32_t& nb_en_y,
                                           double& dimension_y, double& dimension_x) const {
    // A hidden button (editing or simplified entry) or a raised one means a single source with
    // zero spacing.
    if (BtnMultisource->isHidden() || !BtnMultisource->isChecked()) {
        nb_en_x = nb_en_y = 1;
        dimension_x = dimension_y = 0;
        return;
    }
    Frame_Saisie_multisources1->recupDonnees(nb_en_x, nb_en_y, dimension_x, dimension_y);
}

bool TForm_Saisie_Source::valide() {
    TSource& s = *FEtat.sourceCourante;
    if (FmodeSaisieConfig) {
        bool ok = false;
        // Only the distance is checked here. The flag reports whether it could be read, and the
        // value itself is not used.
        FrameSaisieDistanceTemps1->getDistanceExpositionMetre(&ok);
        if (!ok) {
            afficheErreurSaisie(this, 1);
            return false;
        }
        // In simplified entry the source is placed at fixed coordinates and angles, whatever the
        // frames show.
        s.positionne(TPoint3DLvx(kXSimplifie, kYSimplifie, kZSimplifie));
        s.initInclinaison(kRxSimplifie, kRySimplifie, kRzSimplifie);
        return true;
    }
    TPoint3DLvx point;
    Frame_Graph_Coordonnee1->getCoordonnees(point);
    std::int32_t nx = 1, ny = 1;
    double dx = 0, dy = 0;
    RecupMultisource(nx, ny, dy, dx);
    // Every copy of a layout stands in the room, or none is added.
    const TProjet& projet = *FEtat.projetCourant;
    // Only the last copy's far edge is checked against the room's length and width. For example, x
    // = 1 with 3 copies 2 m apart ends at 5, which is refused in a 4 m long room.
    if (point.getX() + (nx - 1) * dx > projet.getLongueur() ||
        point.getY() + (ny - 1) * dy > projet.getLargeur()) {
        afficheErreurSaisie(this, 2);
        return false;
    }
    double rx = 0, ry = 0, rz = 0;
    Frame_Graph_rotation1->recupAngleRotation(rx, ry, rz);
    // Position and angles are written to the source only once every check has passed.
    s.positionne(point);
    s.initInclinaison(rx, ry, rz);
    return true;
}

void TForm_Saisie_Source::afficheCaracteristiques() {
    const TSource& s = *FEtat.sourceCourante;
    try {
        switch (s.getNumGenreSource()) {
        case kGenreLampeEtReflecteurGeneriques:
            TTFenetreCaracGenSourceGenerique::affichageCaracteristiquesGenerales(s, this);
            return;
        case kGenreFourGenerique: {
            const auto* four =
                dynamic_cast<const TFourGenerique*>(s.getReflecteurGenerique().get());
            LVX_ASSERT(four != nullptr); // genre 12 is always built with its furnace
            TFormCaracFourGenerique fenetre(*four, this);
            fenetre.exec();
            return;
        }
        default: {
            // familleDeGenre throws for a genre outside the families. The catch below turns that
            // into a message box.
            const FamilleSource& f = familleDeGenre(s.getNumGenreSource());
            TFenetre_Caracteristiques fenetre(s.getReferenceSource(), s.getCodeTovelSource(),
                                              contexteInstalle().catalogue(f.table), f.colonnes,
                                              this);
            fenetre.exec();
        }
        }
    } catch (const std::exception& e) {
        afficheErreur(this, windowTitle(), texteException(e));
    }
}

void TForm_Saisie_Source::afficheSpectre() {
    try {
        const TSource& s = *FEtat.sourceCourante;
        // One spectrum window for every source: the range the user chose stays chosen.
        if (FSpectre == nullptr)
            FSpectre = new TForm_SaisieSpectre(this);
        FSpectre->setFRayonnement(s.getSRayonnement());
        const TProjet* p = FEtat.projetCourant;
        // The report folder is passed only while the project has a report open. Otherwise an empty
        // string is passed, with the source's file name.
        FSpectre->setRapport(p != nullptr && p->rapportOuvert()
                                 ? QString::fromStdString(p->getRepertoireRapport())
                                 : QString(),
                             QString::fromStdString(s.getNomFichSource()));
        FSpectre->exec();
    } catch (const std::exception& e) {
        afficheErreur(this, windowTitle(), texteException(e));
    }
}

} // namespace lvx
