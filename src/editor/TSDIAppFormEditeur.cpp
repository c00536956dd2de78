// Main window of the source editor.
#include "editor/TSDIAppFormEditeur.hpp"

#include "common/Chemins.hpp"
#include "common/ParametresApplication.hpp"
#include "editor/FichiersEditeur.hpp"
#include "editor/MessagesEditeur.hpp"
#include "editor/SaisieParties.hpp"
#include "editor/TForm_saisieGeometrie.hpp"
#include "sources/TCatalogueSimplifie.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"
#include "widgets/TAboutBox.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace lvx {

namespace {

// Settings key under which closeEvent stores the window's saveGeometry() and the constructor reads
// it back.
const QString kCleGeometrie = QStringLiteral("fenetrePrincipale/geometrie");
// Settings key of the recent catalogues list: absolute paths, the most recently opened first, with
// no duplicates (see ajouteRecent).
const QString kCleRecents = QStringLiteral("cataloguesRecents");
// ajouteRecent trims the list to this many entries: opening a seventh distinct catalogue drops the
// oldest one.
constexpr int kNbRecents = 6;
// Background of the selected entry of the list: light blue, its text blue.
const QColor kFondSelection(166, 202, 240);

// Each call builds a new QSettings on the same organisation and application pair, so a value
// written through one object is read by the next call within the process.
QSettings reglages() {
    return QSettings(QStringLiteral("Lumivex"), QStringLiteral("KelvaneLumivex"));
}

// Converts with QString::fromStdString, which reads the bytes as UTF-8.
QString texte(const std::string& s) {
    return QString::fromStdString(s);
}

// Keeps one entry per line in the same order; an empty vector gives an empty list.
QStringList lignesVersQt(const std::vector<std::string>& lignes) {
    QStringList r;
    for (const std::string& l : lignes)
        r << texte(l);
    return r;
}

// Drawn 200 × 150 picture. The welcome panel uses it, and montreImage falls back to it when no
// picture file loads.
QPixmap imageParDefaut() {
    QPixmap p(200, 150);
    p.fill(QColor(245, 245, 240));
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    // A lamp: a bulb and its rays.
    peintre.setPen(QPen(QColor(200, 160, 0), 2));
    // Eight rays at 45° steps (k·π/4), each running from radius 38 to 55 around the bulb centre
    // (100, 65), so they start clear of the bulb's radius 28. For k = 2, a = π/2 and the ray goes
    // from (100, 103) to (100, 120).
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265358979 / 4;
        peintre.drawLine(QPointF(100 + 38 * std::cos(a), 65 + 38 * std::sin(a)),
                         QPointF(100 + 55 * std::cos(a), 65 + 55 * std::sin(a)));
    }
    peintre.setBrush(QColor(255, 230, 120));
    peintre.setPen(QPen(Qt::darkGray, 2));
    peintre.drawEllipse(QPointF(100, 65), 28, 28);
    peintre.setBrush(Qt::gray);
    // The socket spans x 88 to 112 and y 93 to 113, so its top meets the bulb's bottom at 65 + 28
    // = 93.
    peintre.drawRect(QRectF(88, 93, 24, 20));
    return p;
}

// The source commands' tool bar pictures: a small lamp with a green plus (add), a second lamp
// behind it (copy) or a red minus (delete).
QIcon iconeSource(int genre) {
    // 24 × 24 on a transparent ground, so only the drawn shapes show on the tool bar.
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    // Draws a bulb of radius 6 centred on (x, y), with a 6 × 4 socket just under it starting at y
    // + 6.
    const auto lampe = [&peintre](double x, double y) {
        peintre.setPen(QPen(Qt::darkGray, 1.2));
        peintre.setBrush(QColor(255, 230, 120));
        peintre.drawEllipse(QPointF(x, y), 6, 6);
        peintre.setBrush(Qt::gray);
        peintre.drawRect(QRectF(x - 3, y + 6, 6, 4));
    };
    // For the copy picture the second lamp is drawn first, up and to the right, so the front lamp
    // at (9, 10) is painted over it.
    if (genre == 1)
        lampe(14, 7);
    lampe(9, 10);
    // Genre 0 draws a green bar and genre 2 a red one; only genre 0 adds the vertical stroke that
    // turns the bar into a plus. Any other value draws just the lamp.
    if (genre == 0 || genre == 2) {
        peintre.setPen(QPen(genre == 0 ? QColor(0, 150, 0) : QColor(200, 0, 0), 3));
        peintre.drawLine(QPointF(14, 19), QPointF(23, 19));
        if (genre == 0)
            peintre.drawLine(QPointF(18.5, 14.5), QPointF(18.5, 23.5));
    }
    return QIcon(p);
}

} // namespace

// Draws a 32 × 32 picture of the part and then a status disc in the lower right corner: green with
// a tick when complete, red with a cross otherwise. The disc is painted last, so it covers the
// part's drawing where they overlap.
QIcon iconePartie(PartieSource partie, bool complete) {
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(Qt::black, 1.5));
    switch (partie) {
    case PartieSource::Spectre: {
        // A spectrum: the colours of the visible under a curve.
        QLinearGradient arc(2, 0, 26, 0);
        arc.setColorAt(0, QColor(120, 0, 200));
        arc.setColorAt(0.35, Qt::blue);
        arc.setColorAt(0.55, Qt::green);
        arc.setColorAt(0.75, Qt::yellow);
        arc.setColorAt(1, Qt::red);
        QPainterPath courbe;
        courbe.moveTo(2, 28);
        courbe.cubicTo(8, 2, 14, 26, 20, 10);
        courbe.cubicTo(23, 4, 25, 20, 27, 28);
        courbe.closeSubpath();
        peintre.setBrush(arc);
        peintre.drawPath(courbe);
        break;
    }
    case PartieSource::Courbe:
        // A polar intensity curve.
        peintre.setBrush(QColor(255, 230, 120));
        // Angles are in sixteenths of a degree: the pie starts at 190° and spans 160°, so it is
        // the lower part of an ellipse whose bounding box runs from y = −14 to 26. This puts its
        // apex near the top of the icon, with the vertical line marking the axis.
        peintre.drawPie(QRectF(2, -14, 26, 40), 180 * 16 + 10 * 16, 160 * 16);
        peintre.drawLine(QPointF(15, 2), QPointF(15, 28));
        break;
    case PartieSource::Geometrie:
        peintre.setBrush(QColor(255, 220, 120));
        peintre.setPen(QPen(QColor(170, 0, 170), 2));
        peintre.drawRect(QRectF(3, 6, 14, 10));
        peintre.drawEllipse(QRectF(12, 12, 14, 14));
        break;
    }
    // The 13 × 13 corner box at (18, 18) reaches x and y = 31, the last pixel of the 32-pixel
    // icon.
    const QRectF marque(18, 18, 13, 13);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(complete ? QColor(0, 150, 0) : QColor(200, 0, 0));
    peintre.drawEllipse(marque);
    peintre.setPen(QPen(Qt::white, 2));
    if (complete) {
        peintre.drawLine(QPointF(21, 24.5), QPointF(23.5, 27));
        peintre.drawLine(QPointF(23.5, 27), QPointF(28, 21.5));
    } else {
        peintre.drawLine(QPointF(21.5, 21.5), QPointF(27.5, 27.5));
        peintre.drawLine(QPointF(27.5, 21.5), QPointF(21.5, 27.5));
    }
    return QIcon(p);
}

// The file choosers, the dialog runner and the closing question are std::function members given
// real dialogs here. The rest of the window reaches those dialogs only through these members.
TSDIAppFormEditeur::TSDIAppFormEditeur(const std::string& repAppli, QWidget* parent)
    : QMainWindow(parent), FRepAppli(repAppli) {
    setObjectName(QStringLiteral("SDIAppFormEditeur"));
    setWindowTitle(QStringLiteral("Saisie des Sources de Lumivex"));
    resize(900, 640);
    FCourbe.remiseAZero();
    // DontConfirmOverwrite: choosing an existing file for a new catalogue raises no overwrite
    // question in the dialog itself.
    FChoixNouveau = [](QWidget* p, const QString& titre, const QString& dossier,
                       const QString& filtre) {
        return QFileDialog::getSaveFileName(p, titre, dossier, filtre, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    FChoixOuvrir = [](QWidget* p, const QString& titre, const QString& dossier,
                      const QString& filtre) {
        return QFileDialog::getOpenFileName(p, titre, dossier, filtre);
    };
    // The picture and description choosers use the same open-file dialog as File / Open.
    FChoixImage = FChoixOuvrir;
    FChoixDescription = FChoixOuvrir;
    FExecuteur = [](QDialog& d) { return d.exec(); };
    // Returns the QMessageBox::StandardButton as an int. proposeEnregistrementDescription compares
    // it with Save and Cancel and treats any other value as Discard.
    FQuestionFermeture = [](QWidget* p, const QString& question) {
        return static_cast<int>(
            QMessageBox::question(p, QStringLiteral("KelvaneLumivex"), question,
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel));
    };
    // Order matters. creeFenetre binds tool buttons to the actions built by creeActions.
    // appliquerTextes needs the menus and labels both create. etatSansCatalogue then hides what
    // needs a catalogue.
    creeActions();
    creeFenetre();
    appliquerTextes();
    etatSansCatalogue();
    // Geometry is restored only if one was saved, so a first run keeps the 900 × 640 size.
    const QByteArray geometrie = reglages().value(kCleGeometrie).toByteArray();
    if (!geometrie.isEmpty())
        restoreGeometry(geometrie);
    // Fills the recent catalogues submenu from the settings, disabling it when the list is empty.
    majRecents();
}

TSDIAppFormEditeur::~TSDIAppFormEditeur() = default;

void TSDIAppFormEditeur::creeActions() {
    // One QAction per slot of FActions, owned by the window and named Act_<index>, so action(c)
    // can be used anywhere after this loop.
    for (std::size_t i = 0; i < FActions.size(); ++i) {
        FActions[i] = new QAction(this);
        FActions[i]->setObjectName(QStringLiteral("Act_%1").arg(i));
    }
    using C = CommandeEditeur;
    // Connects a command's triggered signal to a parameterless member function through a
    // member-function pointer.
    const auto relie = [this](C c, void (TSDIAppFormEditeur::*f)()) {
        connect(action(c), &QAction::triggered, this, [this, f] { (this->*f)(); });
    };
    relie(C::FileNew, &TSDIAppFormEditeur::Act_FileNewExecute);
    relie(C::FileOpen, &TSDIAppFormEditeur::FileOpen1Execute);
    relie(C::FileDelete, &TSDIAppFormEditeur::FileDelete1Execute);
    // Exit goes through close(), so closeEvent's description prompt and catalogue write also apply
    // when leaving from the menu.
    connect(action(C::FileExit), &QAction::triggered, this, &QWidget::close);
    relie(C::SourceAjouter, &TSDIAppFormEditeur::Act_SourceAjouterExecute);
    relie(C::SourceCopier, &TSDIAppFormEditeur::Act_SourceCopierExecute);
    relie(C::SourceSupprimer, &TSDIAppFormEditeur::Act_SourceSupprimerExecute);
    relie(C::CaractSpectre, &TSDIAppFormEditeur::ouvreSaisieSpectre);
    relie(C::Courbe, &TSDIAppFormEditeur::ouvreSaisieCourbe);
    relie(C::Geometrie, &TSDIAppFormEditeur::ouvreSaisieGeometrie);
    relie(C::EnregDescription, &TSDIAppFormEditeur::enregistreDescription);
    relie(C::ChargeDescription, &TSDIAppFormEditeur::chargeDescription);
    relie(C::AideApropos, &TSDIAppFormEditeur::apropos);
    action(C::FileOpen)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    action(C::FileNew)->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    action(C::FileOpen)->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    action(C::FileDelete)->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    action(C::SourceAjouter)->setIcon(iconeSource(0));
    action(C::SourceCopier)->setIcon(iconeSource(1));
    action(C::SourceSupprimer)->setIcon(iconeSource(2));
    // The user guide, from its command and from F1 anywhere in the window.
    connect(action(C::HelpContents), &QAction::triggered, this,
            [this] { ouvreAide(this, kSujetEditeur); });
    action(C::HelpContents)->setShortcut(QKeySequence(Qt::Key_F1));
    action(C::HelpContents)->setShortcutContext(Qt::WindowShortcut);

    // Menus are created with empty titles; appliquerTextes gives them their texts.
    FMenuFichier = menuBar()->addMenu(QString());
    for (C c : {C::FileNew, C::FileOpen, C::FileDelete})
        FMenuFichier->addAction(action(c));
    // Submenu of the File menu, rebuilt by majRecents whenever the recent list changes.
    FMenuRecents = FMenuFichier->addMenu(QString());
    FMenuRecents->setObjectName(QStringLiteral("MenuCataloguesRecents"));
    FMenuFichier->addSeparator();
    FMenuFichier->addAction(action(C::FileExit));
    FMenuSource = menuBar()->addMenu(QString());
    for (C c : {C::SourceAjouter, C::SourceCopier, C::SourceSupprimer})
        FMenuSource->addAction(action(c));
    FMenuAide = menuBar()->addMenu(QString());
    FMenuAide->addAction(action(C::HelpContents));
    FMenuAide->addAction(action(C::AideApropos));

    ActionToolBar1 = addToolBar(QStringLiteral("ActionToolBar1"));
    ActionToolBar1->setObjectName(QStringLiteral("ActionToolBar1"));
    for (C c : {C::FileNew, C::FileOpen, C::FileDelete})
        ActionToolBar1->addAction(action(c));
    ActionToolBar1->addSeparator();
    for (C c : {C::SourceAjouter, C::SourceCopier, C::SourceSupprimer})
        ActionToolBar1->addAction(action(c));
    // Calling statusBar() creates the bar, which is where the actions' status tips appear.
    statusBar();
}

// Builds the welcome panel and, below it, the catalogue name, the source list with its reference
// field and the general panel. The display-state methods only show and hide these widgets.
void TSDIAppFormEditeur::creeFenetre() {
    auto* centre = new QWidget(this);
    auto* disposition = new QVBoxLayout(centre);

    PanelAccueil = new QWidget(centre);
    PanelAccueil->setObjectName(QStringLiteral("PanelAccueil"));
    auto* accueil = new QVBoxLayout(PanelAccueil);
    auto* image = new QLabel(PanelAccueil);
    image->setPixmap(imageParDefaut());
    image->setAlignment(Qt::AlignCenter);
    auto* nom = new QLabel(QStringLiteral("KelvaneLumivex"), PanelAccueil);
    QFont grand = nom->font();
    grand.setPointSize(grand.pointSize() * 2);
    grand.setBold(true);
    nom->setFont(grand);
    nom->setAlignment(Qt::AlignCenter);
    FTexteAccueil = new QLabel(PanelAccueil);
    FTexteAccueil->setAlignment(Qt::AlignCenter);
    FTexteAccueil->setWordWrap(true);
    accueil->addStretch();
    accueil->addWidget(image);
    accueil->addWidget(nom);
    accueil->addWidget(FTexteAccueil);
    accueil->addStretch();
    disposition->addWidget(PanelAccueil, 1);

    lbLNomCat = new QLabel(centre);
    lbLNomCat->setObjectName(QStringLiteral("lbLNomCat"));
    QFont gras = lbLNomCat->font();
    gras.setBold(true);
    lbLNomCat->setFont(gras);
    disposition->addWidget(lbLNomCat);
    CbBoxListeSource = new QComboBox(centre);
    CbBoxListeSource->setObjectName(QStringLiteral("CbBoxListeSource"));
    // The drop-down list's selected entry uses kFondSelection as background with blue text.
    CbBoxListeSource->setStyleSheet(
        QStringLiteral("QComboBox QAbstractItemView { selection-background-color: rgb(%1, %2, "
                       "%3); selection-color: blue; }")
            .arg(kFondSelection.red())
            .arg(kFondSelection.green())
            .arg(kFondSelection.blue()));
    disposition->addWidget(CbBoxListeSource);
    auto* ligneRef = new QHBoxLayout;
    FEtiquetteRef = new QLabel(centre);
    LblEditRefSource = new QLineEdit(centre);
    LblEditRefSource->setObjectName(QStringLiteral("LblEditRefSource"));
    ligneRef->addWidget(FEtiquetteRef);
    ligneRef->addWidget(LblEditRefSource, 1);
    disposition->addLayout(ligneRef);

    Panelgeneral = new QWidget(centre);
    Panelgeneral->setObjectName(QStringLiteral("Panelgeneral"));
    auto* general = new QVBoxLayout(Panelgeneral);
    general->setContentsMargins(0, 0, 0, 0);
    GroupBoxAjoutSource = new QGroupBox(Panelgeneral);
    GroupBoxAjoutSource->setObjectName(QStringLiteral("GroupBoxAjoutSource"));
    auto* ajout = new QHBoxLayout(GroupBoxAjoutSource);
    EditAjoutSource = new QLineEdit(GroupBoxAjoutSource);
    EditAjoutSource->setObjectName(QStringLiteral("EditAjoutSource"));
    BitBtnOKNouvelletSource = new QPushButton(QStringLiteral("OK"), GroupBoxAjoutSource);
    BitBtnAnnuleAjoutSource = new QPushButton(GroupBoxAjoutSource);
    ajout->addWidget(EditAjoutSource, 1);
    ajout->addWidget(BitBtnOKNouvelletSource);
    ajout->addWidget(BitBtnAnnuleAjoutSource);
    general->addWidget(GroupBoxAjoutSource);

    GroupBoxMemoEtImage = new QGroupBox(Panelgeneral);
    GroupBoxMemoEtImage->setObjectName(QStringLiteral("GroupBoxMemoEtImage"));
    auto* memo = new QHBoxLayout(GroupBoxMemoEtImage);
    Memo1 = new QPlainTextEdit(GroupBoxMemoEtImage);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Image1 = new QLabel(GroupBoxMemoEtImage);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(220, 165);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::StyledPanel);
    Image1->setCursor(Qt::PointingHandCursor);
    // Clicks on the picture are caught in eventFilter, which lets the user choose a new picture
    // file.
    Image1->installEventFilter(this);
    memo->addWidget(Memo1, 1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(Image1, 0, Qt::AlignHCenter);
    droite->addStretch();
    auto* boutonsMemo = new QHBoxLayout;
    for (CommandeEditeur c :
         {CommandeEditeur::EnregDescription, CommandeEditeur::ChargeDescription}) {
        auto* b = new QToolButton(GroupBoxMemoEtImage);
        b->setDefaultAction(action(c));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        boutonsMemo->addWidget(b);
    }
    droite->addLayout(boutonsMemo);
    memo->addLayout(droite);
    general->addWidget(GroupBoxMemoEtImage, 1);

    GroupBoxSaisieCaract = new QGroupBox(Panelgeneral);
    GroupBoxSaisieCaract->setObjectName(QStringLiteral("GroupBoxSaisieCaract"));
    auto* parties = new QHBoxLayout(GroupBoxSaisieCaract);
    // Pointers to the member fields, so the loop stores each button it creates in its field.
    std::array<QToolButton**, 3> boutons{&BitBtnSpectre, &BitBtnCourbe, &BitBtnForme};
    const std::array<CommandeEditeur, 3> commandes{
        CommandeEditeur::CaractSpectre, CommandeEditeur::Courbe, CommandeEditeur::Geometrie};
    const std::array<const char*, 3> noms{"BitBtnSpectre", "BitBtnCourbe", "BitBtnForme"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* b = new QToolButton(GroupBoxSaisieCaract);
        b->setObjectName(QString::fromLatin1(noms[i]));
        b->setDefaultAction(action(commandes[i]));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(32, 32));
        b->setMinimumWidth(150);
        *boutons[i] = b;
        parties->addWidget(b);
    }
    parties->addStretch();
    general->addWidget(GroupBoxSaisieCaract);
    disposition->addWidget(Panelgeneral, 1);
    setCentralWidget(centre);
    // At start every part is shown as incomplete, using its picture file when cheminImagePartie
    // names one that exists.
    for (PartieSource p : {PartieSource::Spectre, PartieSource::Courbe, PartieSource::Geometrie})
        afficheEtatPartie(p, false, cheminImagePartie(FRepAppli, p, false));

    // The OK button and Return in the name field both run the same handler.
    connect(BitBtnOKNouvelletSource, &QPushButton::clicked, this,
            [this] { BitBtnOKNouvelletSourceClick(); });
    connect(EditAjoutSource, &QLineEdit::returnPressed, this,
            [this] { BitBtnOKNouvelletSourceClick(); });
    connect(BitBtnAnnuleAjoutSource, &QPushButton::clicked, this,
            [this] { BitBtnAnnuleAjoutSourceClick(); });
    // FRemplissage is raised around each programmatic change to the list (clear, addItem,
    // setCurrentIndex), so only the user's choices reach choisitSource.
    connect(CbBoxListeSource, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!FRemplissage)
            choisitSource(i);
    });
    connect(LblEditRefSource, &QLineEdit::editingFinished, this,
            [this] { LblEditRefSourceExit(); });
    // Only user edits mark the description as modified: montreDescription raises FRemplissage
    // while it fills the memo.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (FRemplissage)
            return;
        FDescriptionModifiee = true;
        // The save command stays disabled while no catalogue is open.
        action(CommandeEditeur::EnregDescription)->setEnabled(FCatalogue != nullptr);
    });
}

void TSDIAppFormEditeur::appliquerTextes() {
    // Every visible text comes from intitule by entry number. They are applied here, after the
    // window is built, so actions, menus and labels all exist.
    setWindowTitle(intitule(241));
    using C = CommandeEditeur;
    const std::array<std::pair<C, int>, 14> textes{{{C::FileNew, 226},
                                                    {C::FileOpen, 227},
                                                    {C::FileDelete, 228},
                                                    {C::FileExit, 229},
                                                    {C::SourceAjouter, 231},
                                                    {C::SourceCopier, 232},
                                                    {C::SourceSupprimer, 233},
                                                    {C::CaractSpectre, 238},
                                                    {C::Courbe, 239},
                                                    {C::Geometrie, 240},
                                                    {C::EnregDescription, 289},
                                                    {C::ChargeDescription, 301},
                                                    {C::HelpContents, 131},
                                                    {C::AideApropos, kMsgAPropos}}};
    // The text and the status tip both get the same entry; the three source commands' tips are
    // then replaced just below.
    for (const auto& [c, n] : textes) {
        action(c)->setText(intitule(n));
        action(c)->setStatusTip(intitule(n));
    }
    // The source commands' hints: "Source / <command>".
    for (C c : {C::SourceAjouter, C::SourceCopier, C::SourceSupprimer})
        action(c)->setStatusTip(intitule(230) + QStringLiteral(" / ") + action(c)->text());
    FMenuFichier->setTitle(intitule(225));
    FMenuSource->setTitle(intitule(230));
    FMenuAide->setTitle(intitule(130));
    FMenuRecents->setTitle(intitule(kMsgCataloguesRecents));
    FTexteAccueil->setText(intitule(kMsgAccueil));
    FEtiquetteRef->setText(intitule(235));
    GroupBoxAjoutSource->setTitle(intitule(236));
    GroupBoxSaisieCaract->setTitle(intitule(237));
    BitBtnAnnuleAjoutSource->setText(intitule(94));
    Image1->setToolTip(intitule(291));
    CbBoxListeSource->setToolTip(intitule(292));
    LblEditRefSource->setToolTip(intitule(293));
}

// ---- Display states -----------------------------------------------------------------------

void TSDIAppFormEditeur::etatSansCatalogue() {
    using C = CommandeEditeur;
    // Without a catalogue every command that acts on one is disabled and only Open is enabled;
    // New, Exit and the help commands keep their state.
    for (C c : {C::SourceAjouter, C::SourceCopier, C::SourceSupprimer, C::CaractSpectre, C::Courbe,
                C::Geometrie, C::EnregDescription, C::FileDelete, C::ChargeDescription})
        action(c)->setEnabled(false);
    action(C::FileOpen)->setEnabled(true);
    GroupBoxSaisieCaract->hide();
    Panelgeneral->hide();
    lbLNomCat->clear();
    lbLNomCat->hide();
    // FRemplissage is raised so that clearing the list does not call choisitSource.
    FRemplissage = true;
    LblEditRefSource->clear();
    CbBoxListeSource->clear();
    FRemplissage = false;
    LblEditRefSource->hide();
    FEtiquetteRef->hide();
    CbBoxListeSource->hide();
    PanelAccueil->show();
    // Unsaved edits are forgotten, so no save question follows once the catalogue is gone.
    FDescriptionModifiee = false;
}

// Enables the source and part commands and shows the editing widgets. EnregDescription is left
// alone, since memo edits and montreDescription control it. The add-source box is hidden.
void TSDIAppFormEditeur::etatSourceComplete() {
    using C = CommandeEditeur;
    for (C c : {C::SourceAjouter, C::SourceCopier, C::SourceSupprimer, C::CaractSpectre, C::Courbe,
                C::Geometrie, C::FileDelete, C::FileOpen, C::ChargeDescription})
        action(c)->setEnabled(true);
    Panelgeneral->show();
    GroupBoxSaisieCaract->show();
    GroupBoxMemoEtImage->show();
    CbBoxListeSource->show();
    LblEditRefSource->show();
    FEtiquetteRef->show();
    lbLNomCat->show();
    GroupBoxAjoutSource->hide();
    PanelAccueil->hide();
}

// Same as the complete state, but no source can be added or copied while an unfinished one exists.
void TSDIAppFormEditeur::etatSourceIncomplete() {
    etatSourceComplete();
    action(CommandeEditeur::SourceAjouter)->setEnabled(false);
    action(CommandeEditeur::SourceCopier)->setEnabled(false);
}

// ---- Helpers ------------------------------------------------------------------------------

bool TSDIAppFormEditeur::essaie(const std::function<void()>& operation) {
    // Only std::exception is caught and shown; on that failure the method returns false, and other
    // exception types propagate.
    try {
        operation();
        return true;
    } catch (const std::exception& e) {
        afficheErreurTexte(this, texteException(e));
        return false;
    }
}

// Entries 0 to IndexDerniereSource are the catalogue's sources, and an unfinished source is
// appended last in red. With a last index of 2 plus an unfinished source, the list holds 4 entries
// and the unfinished one sits at index 3.
void TSDIAppFormEditeur::majListeSources() {
    FRemplissage = true;
    CbBoxListeSource->clear();
    if (FCatalogue) {
        for (std::int32_t i = 0; i <= FCatalogue->IndexDerniereSource(); ++i)
            CbBoxListeSource->addItem(texte(FCatalogue->RefSource(i)));
        if (FCatalogue->aSourceIncomplete()) {
            CbBoxListeSource->addItem(texte(FCatalogue->sourceIncomplete().Reference));
            CbBoxListeSource->setItemData(CbBoxListeSource->count() - 1, QColor(Qt::red),
                                          Qt::ForegroundRole);
        }
    }
    FRemplissage = false;
    // An empty list is disabled.
    CbBoxListeSource->setEnabled(CbBoxListeSource->count() > 0);
    if (CbBoxListeSource->count() > 0) {
        FRemplissage = true;
        // The last entry is selected silently and choisitSource is then called directly. This way
        // it runs exactly once, even when the index did not change and currentIndexChanged would
        // not be emitted.
        CbBoxListeSource->setCurrentIndex(CbBoxListeSource->count() - 1);
        FRemplissage = false;
        choisitSource(CbBoxListeSource->count() - 1);
    }
}

// True when the current entry lies past the last catalogue source, that is, on the unfinished
// source appended by majListeSources. It is false with no catalogue or no selection (index −1).
bool TSDIAppFormEditeur::sourceNonListee() const {
    return FCatalogue && CbBoxListeSource->currentIndex() > FCatalogue->IndexDerniereSource();
}

// Tries the given path, then IMAGES/lamp_gen.Jpg under the application folder, then the drawn
// picture. The result is scaled to the label less 4 pixels each way, keeping its aspect ratio.
void TSDIAppFormEditeur::montreImage(const std::string& cheminImage) {
    QPixmap p;
    if (!cheminImage.empty())
        p.load(texte(cheminImage));
    if (p.isNull())
        p.load(texte(FRepAppli + "IMAGES/lamp_gen.Jpg"));
    if (p.isNull())
        p = imageParDefaut();
    Image1->setPixmap(
        p.scaled(Image1->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Requires an open catalogue, which it dereferences. Fills the memo silently, clears the modified
// flag and disables Save, since the memo now matches the stored description.
void TSDIAppFormEditeur::montreDescription() {
    FRemplissage = true;
    Memo1->setPlainText(lignesVersQt(FCatalogue->affichage().caractGene).join(QLatin1Char('\n')));
    FRemplissage = false;
    FDescriptionModifiee = false;
    action(CommandeEditeur::EnregDescription)->setEnabled(false);
    montreImage(FCatalogue->affichage().cheminImage);
}

// The template is chosen by langueDeLaRacine, with 0 taking the first file name. A missing or
// unreadable template leaves the description empty. The picture path is cleared, so montreImage
// falls back to the default lamp.
void TSDIAppFormEditeur::initDescription() {
    // The template of the user's language; the picture of a lamp until one is chosen.
    const std::string modele =
        FRepAppli + (langueDeLaRacine(FRepAppli) == 0 ? "EXE/ModeleCaractGenerale.QZG"
                                                      : "EXE/ModeleCaractGenerale_ENG.QZG");
    TAffichageSource& a = FCatalogue->affichage();
    a.caractGene.clear();
    try {
        if (fichierExisteEditeur(modele))
            a.caractGene = lireLignesTexte(modele);
    } catch (const std::exception&) {
        // Without its template the description starts empty.
    }
    a.cheminImage.clear();
    montreDescription();
}

// Asks first about unsaved description edits. Cancel puts the list back on the source in progress.
// A failing InitSourceEnCours is reported and leaves the display unchanged.
void TSDIAppFormEditeur::choisitSource(int index) {
    if (!FCatalogue || index < 0)
        return;
    if (!proposeEnregistrementDescription()) {
        // The user stays on the source shown: the list shows it again.
        FRemplissage = true;
        // getNumSourceEnCours gives the list index of the source still being edited.
        CbBoxListeSource->setCurrentIndex(FCatalogue->getNumSourceEnCours());
        FRemplissage = false;
        return;
    }
    // Cleared before loading: if InitSourceEnCours sets no path, the fallback picture is shown
    // rather than the previous source's.
    FCatalogue->affichage().cheminImage.clear();
    if (!essaie([&] { FCatalogue->InitSourceEnCours(index); }))
        return;
    montreDescription();
    FRemplissage = true;
    LblEditRefSource->setText(texte(FCatalogue->sourceEnCours().Reference));
    FRemplissage = false;
    // The unfinished source's reference in red, in the list as in its field.
    QPalette palette = CbBoxListeSource->palette();
    // Red marks the unfinished source; any catalogue source is shown in black.
    const QColor couleur = sourceNonListee() ? QColor(Qt::red) : QColor(Qt::black);
    palette.setColor(QPalette::ButtonText, couleur);
    palette.setColor(QPalette::Text, couleur);
    CbBoxListeSource->setPalette(palette);
    // Whether the shown entry is the unfinished source or another unfinished one exists, adding
    // and copying stay blocked.
    if (sourceNonListee())
        etatSourceIncomplete();
    else if (FCatalogue->aSourceIncomplete())
        etatSourceIncomplete();
    else
        etatSourceComplete();
}

// Acts only while the unfinished source is shown. When the catalogue accepts it (true), the list
// is rebuilt and the full state restored. A refusal or an exception keeps the current state.
void TSDIAppFormEditeur::termineSaisieSource() {
    if (!FCatalogue || !sourceNonListee())
        return;
    bool ajoutee = false;
    if (essaie([&] { ajoutee = FCatalogue->termineSaisieSource(); }) && ajoutee) {
        majListeSources();
        etatSourceComplete();
    }
}

// ---- Part buttons and questions -------------------------------------------------------------

void TSDIAppFormEditeur::afficheEtatPartie(PartieSource partie, bool complete,
                                           const std::string& cheminImage) {
    // A picture file is used if it exists and loads; otherwise the drawn icon with its
    // completeness mark is used.
    QIcon icone;
    if (fichierExisteEditeur(cheminImage))
        icone = QIcon(texte(cheminImage));
    if (icone.isNull())
        icone = iconePartie(partie, complete);
    // Spectre maps to CaractSpectre and Courbe to Courbe; any other part maps to Geometrie.
    const CommandeEditeur c = partie == PartieSource::Spectre  ? CommandeEditeur::CaractSpectre
                              : partie == PartieSource::Courbe ? CommandeEditeur::Courbe
                                                               : CommandeEditeur::Geometrie;
    action(c)->setIcon(icone);
}

// Shows the numbered information text in an error box titled with the window title.
void TSDIAppFormEditeur::informe(int numeroInfo) {
    afficheErreur(this, windowTitle(), info(numeroInfo));
}

bool TSDIAppFormEditeur::confirme(int numeroInfo) {
    return lvx::confirme(this, windowTitle(), info(numeroInfo));
}

// Returns true when there is nothing to ask or the user discards. Returns false on Cancel, so the
// caller stays where it is. On Save it returns sauveDescription's result.
bool TSDIAppFormEditeur::proposeEnregistrementDescription() {
    // With no catalogue or an empty list, no description is shown and there is nothing to save.
    if (!FDescriptionModifiee || !FCatalogue || CbBoxListeSource->count() == 0)
        return true;
    const int r = FQuestionFermeture(this, intitule(kMsgDescriptionModifiee));
    if (r == QMessageBox::Cancel)
        return false;
    if (r == QMessageBox::Save)
        return sauveDescription();
    FDescriptionModifiee = false;
    return true;
}

// Only a button release on the picture, with a catalogue holding at least one entry, opens the
// chooser. The event is consumed even when the user cancels; all other events go to QMainWindow.
bool TSDIAppFormEditeur::eventFilter(QObject* objet, QEvent* event) {
    if (objet == Image1 && event->type() == QEvent::MouseButtonRelease && FCatalogue &&
        CbBoxListeSource->count() > 0) {
        const QString f = FChoixImage(this, intitule(291), QString(),
                                      QStringLiteral("*.jpg *.JPG *.jpeg *.png *.PNG"));
        if (!f.isEmpty())
            chargeImage(f);
        return true;
    }
    return QMainWindow::eventFilter(objet, event);
}

// The path is made absolute, removed, then put first, so reopening the third entry moves it to the
// top without duplicating it.
void TSDIAppFormEditeur::ajouteRecent(const QString& cheminListe) {
    QSettings s = reglages();
    QStringList recents = s.value(kCleRecents).toStringList();
    const QString absolu = QFileInfo(cheminListe).absoluteFilePath();
    recents.removeAll(absolu);
    recents.prepend(absolu);
    while (recents.size() > kNbRecents)
        recents.removeLast();
    s.setValue(kCleRecents, recents);
    majRecents();
}

// Rebuilds the submenu each time. Every entry captures its path by value and opens that catalogue.
void TSDIAppFormEditeur::majRecents() {
    FMenuRecents->clear();
    const QStringList recents = reglages().value(kCleRecents).toStringList();
    for (const QString& f : recents) {
        QAction* a = FMenuRecents->addAction(QDir::toNativeSeparators(f));
        connect(a, &QAction::triggered, this, [this, f] { ouvreCatalogue(f); });
    }
    FMenuRecents->setEnabled(!recents.isEmpty());
}

void TSDIAppFormEditeur::apropos() {
    // The about box shows the version text built from kMsgTexteAPropos with versionLogiciel()
    // filled in.
    TAboutBox boite(ProgrammeLumivex::Editeur, this);
    boite.setWindowTitle(intitule(kMsgAPropos));
    boite.definitPresentation(intitule(kMsgTexteAPropos).arg(texte(versionLogiciel())));
    boite.exec();
}

// Cancel at the description question keeps the window open. Otherwise the catalogue is written,
// with failures reported, and the window geometry is saved.
void TSDIAppFormEditeur::closeEvent(QCloseEvent* event) {
    if (!proposeEnregistrementDescription()) {
        event->ignore();
        return;
    }
    // A catalogue that cannot be written (a read-only folder) is reported, naming the file; the
    // window still closes, the catalogue on disk being the last one saved whole.
    if (FCatalogue)
        essaie([&] { FCatalogue->Enregistrer(); });
    // Geometry is saved even when writing the catalogue failed.
    reglages().setValue(kCleGeometrie, saveGeometry());
    event->accept();
}

} // namespace lvx
