// The geometry entry window.
#include "editor/TForm_saisieGeometrie.hpp"

#include "editor/MessagesEditeur.hpp"
#include "editor/TSpectreEtGeom.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/FiltresSaisie.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/SeriesGraphe.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TScene3D.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QButtonGroup>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lvx {

namespace {

// Angular step between two outline points, in radians; it fixes how smooth arcs are drawn.
constexpr double kPasArc = 0.03490658503988659; // 2 degrees

// The outline of an elliptic sector (a circle when ra = rb), closed through the centre when it
// is not whole.
std::vector<QPointF> contourSecteur(double xc, double yc, double debut, double ouverture, double ra,
                                    double rb, double inclin) {
    std::vector<QPointF> p;
    // An opening within 1e-6 of a full turn counts as whole: its outline closes on itself and no
    // centre point is added.
    const bool entier = ouverture >= 2 * std::numbers::pi - 1e-6;
    // A partial sector starts and ends at the centre so the polygon is a pie slice, not a chord.
    if (!entier)
        p.emplace_back(xc, yc);
    // Segment count, at least 2: an opening of 1 radian gives 1 / 0.0349 = 28.6, so 29 segments
    // and 30 arc points.
    const int n = std::max(2, static_cast<int>(std::ceil(std::abs(ouverture) / kPasArc)));
    const double ci = std::cos(inclin);
    const double si = std::sin(inclin);
    for (int k = 0; k <= n; ++k) {
        // Evenly spaced parameter from debut to debut + ouverture, both in radians.
        const double t = debut + ouverture * k / n;
        const double x = ra * std::cos(t);
        const double y = rb * std::sin(t);
        // The axis-aligned ellipse point (ra cos t, rb sin t) is rotated by inclin, then moved to
        // the centre.
        p.emplace_back(xc + x * ci - y * si, yc + x * si + y * ci);
    }
    if (!entier)
        p.emplace_back(xc, yc);
    return p;
}

// The outlines of the shapes of a geometry, in the source plane (metres).
std::vector<std::vector<QPointF>> contours(const RcGeometrie& g) {
    std::vector<std::vector<QPointF>> r;
    // The shape tables are read from index 1 to their count; index 0 is not visited.
    for (int k = 1; k <= g.Nrect; ++k) {
        const RcRectg& q = g.TbRectangle[static_cast<std::size_t>(k)];
        // A rectangle is drawn from its two opposite corners, repeating the first so the outline
        // closes.
        r.push_back(
            {{q.Xr0, q.Yr0}, {q.Xr1, q.Yr0}, {q.Xr1, q.Yr1}, {q.Xr0, q.Yr1}, {q.Xr0, q.Yr0}});
    }
    for (int k = 1; k <= g.Ntrg; ++k) {
        const RcTriangle& t = g.TbTriangle[static_cast<std::size_t>(k)];
        r.push_back({{t.Xta, t.Yta}, {t.Xtb, t.Ytb}, {t.Xtc, t.Ytc}, {t.Xta, t.Yta}});
    }
    for (int k = 1; k <= g.Ncerc; ++k) {
        const RcCercle& c = g.TbCercle[static_cast<std::size_t>(k)];
        // A circle is a sector with equal radii and no tilt.
        r.push_back(contourSecteur(c.Xc, c.Yc, c.angleD, c.angleI, c.rayon, c.rayon, 0));
    }
    for (int k = 1; k <= g.Nelps; ++k) {
        const RcEllipse& e = g.TbEllipse[static_cast<std::size_t>(k)];
        r.push_back(contourSecteur(e.Xc, e.Yc, e.angleD, e.angleI, e.rayA, e.rayB, e.inclin));
    }
    return r;
}

// The palette's example of each kind, in a unit square centred on the origin.
RcGeometrie exempleForme(TypForme f) {
    RcGeometrie g;
    std::vector<TypFormeSimple> ordre;
    // One sample set of field values serves every kind; ajouteForme takes what the chosen kind
    // needs.
    ValeursForme v{};
    const auto met = [&v](ChampForme c, double x) { v[static_cast<std::size_t>(c)] = x; };
    met(ChampForme::Longueur, 0.8);
    met(ChampForme::Largeur, 0.5);
    met(ChampForme::R, 0.4);
    met(ChampForme::Ra, 0.45);
    met(ChampForme::Rb, 0.28);
    met(ChampForme::Xc, 0.08);
    met(ChampForme::Yc, 0.05);
    met(ChampForme::X1, -0.4);
    met(ChampForme::Y1, -0.3);
    met(ChampForme::X2, 0.4);
    met(ChampForme::Y2, -0.3);
    met(ChampForme::X3, 0.05);
    met(ChampForme::Y3, 0.4);
    met(ChampForme::AngleD, 20);
    met(ChampForme::AngleI, 250);
    met(ChampForme::AngleInclin, 25);
    // ordre is a scratch order list required by ajouteForme; only the geometry is returned.
    ajouteForme(g, ordre, f, v);
    return g;
}

QPixmap feuille(int cote) {
    QPixmap p(cote, cote);
    p.fill(Qt::white);
    return p;
}

} // namespace

QPixmap imageForme(TypForme forme, int cote) {
    QPixmap p = feuille(cote);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    // The example geometry fits a unit square, so scaling by 90% of the side leaves a margin.
    const double s = cote * 0.9;
    const QPointF o(cote / 2.0, cote / 2.0);
    // The source centre: a small cross.
    peintre.setPen(QPen(Qt::gray, 1));
    peintre.drawLine(o + QPointF(-4, 0), o + QPointF(4, 0));
    peintre.drawLine(o + QPointF(0, -4), o + QPointF(0, 4));
    // The empty kind has no shape: a dashed square stands for it.
    if (forme == TypForme::Vide) {
        peintre.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        peintre.drawRect(QRectF(cote * 0.2, cote * 0.2, cote * 0.6, cote * 0.6));
        return p;
    }
    peintre.setPen(QPen(QColor(170, 0, 170), 2));
    peintre.setBrush(QColor(255, 220, 120));
    for (const auto& c : contours(exempleForme(forme))) {
        QPolygonF poly;
        for (const QPointF& q : c)
            poly << o + QPointF(q.x() * s, -q.y() * s);
        peintre.drawPolygon(poly);
    }
    return p;
}

QPixmap imageConfigMesure(ModeMesure mode, int cote) {
    QPixmap p = feuille(cote);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    // The source seen from the side (a bar at the bottom), the instrument above it.
    const double bas = cote * 0.82;
    const double xc = cote * 0.5;
    peintre.setPen(QPen(QColor(170, 0, 170), 3));
    peintre.drawLine(QPointF(cote * 0.25, bas), QPointF(cote * 0.75, bas));
    peintre.setPen(QPen(Qt::gray, 1, Qt::DashDotLine));
    peintre.drawLine(QPointF(xc, bas), QPointF(xc, cote * 0.08));
    // The instrument sits above the centre only in AxeZ mode; the aimed point leaves the centre
    // only in NonCentre mode.
    const double xi = mode == ModeMesure::AxeZ ? xc : cote * 0.2;
    const double xv = mode == ModeMesure::NonCentre ? cote * 0.68 : xc;
    const QPointF instrument(xi, cote * 0.18);
    const QPointF vise(xv, bas);
    peintre.setPen(QPen(Qt::blue, 1.5, Qt::DashDotLine));
    peintre.drawLine(instrument, vise);
    peintre.setPen(QPen(Qt::black, 1));
    peintre.setBrush(Qt::black);
    peintre.drawEllipse(instrument, 3.5, 3.5);
    peintre.setBrush(Qt::red);
    peintre.drawEllipse(vise, 2.5, 2.5);
    peintre.setPen(Qt::black);
    peintre.drawText(QPointF(xc + 3, bas + 11), QStringLiteral("C"));
    return p;
}

// ---- Measurement configuration ----------------------------------------------------------------

TFrameConfigMesure::TFrameConfigMesure(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrameConfigMesure1"));
    auto* disposition = new QHBoxLayout(this);
    auto* boutons = new QVBoxLayout;
    auto* groupe = new QButtonGroup(this);
    // choisitMode indexes the buttons by the mode's numeric value, so this order must follow the
    // enumeration's order.
    const std::array<std::pair<ModeMesure, int>, 3> modes{
        {{ModeMesure::AxeZ, kMsgMesureAxe},
         {ModeMesure::Centre, kMsgMesureCentre},
         {ModeMesure::NonCentre, kMsgMesureNonCentre}}};
    std::array<QToolButton*, 3> b{};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        b[i] = new QToolButton(this);
        b[i]->setCheckable(true);
        b[i]->setIcon(imageConfigMesure(modes[i].first, 48));
        b[i]->setIconSize(QSize(48, 48));
        b[i]->setToolTip(intitule(modes[i].second));
        groupe->addButton(b[i]);
        boutons->addWidget(b[i]);
        const ModeMesure m = modes[i].first;
        // A click goes through choisitMode so the picture and the visible fields follow the chosen
        // mode.
        connect(b[i], &QToolButton::clicked, this, [this, m] { choisitMode(m); });
    }
    boutons->addStretch();
    SpdBtnMesAxeZ = b[0];
    SpdBtnMesCentre = b[1];
    SpdBtnMesNonCentre = b[2];
    SpdBtnMesAxeZ->setObjectName(QStringLiteral("SpdBtnMesAxeZ"));
    SpdBtnMesCentre->setObjectName(QStringLiteral("SpdBtnMesCentre"));
    SpdBtnMesNonCentre->setObjectName(QStringLiteral("SpdBtnMesNonCentre"));
    disposition->addLayout(boutons);

    auto* droite = new QVBoxLayout;
    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignCenter);
    droite->addWidget(Image1);
    LblCentre = new QLabel(intitule(278), this);
    LblUniteCoord = new QLabel(intitule(279), this);
    droite->addWidget(LblCentre);
    droite->addWidget(LblUniteCoord);
    auto* champs = new QGridLayout;
    // FEtiquettes[i] labels field i; index 0 is D, shown in every mode, which is why choisitMode
    // uses i + 1 for the other four.
    const std::array<const char*, 5> noms{"D", "Xm", "Ym", "Xv", "Yv"};
    std::array<QLineEdit**, 5> cibles{&LblEditD, &LblEdtXm, &lblEdtYm, &LblEdtXv, &LblEdtYv};
    for (std::size_t i = 0; i < noms.size(); ++i) {
        FEtiquettes[i] = new QLabel(QString::fromLatin1(noms[i]), this);
        *cibles[i] = new QLineEdit(QStringLiteral("0"), this);
        (*cibles[i])->setObjectName(QStringLiteral("Edt") + QString::fromLatin1(noms[i]));
        (*cibles[i])->setMaximumWidth(140);
        installeFiltre(*cibles[i], filtreSaisieReelSigne);
        champs->addWidget(FEtiquettes[i], static_cast<int>(i), 0);
        champs->addWidget(*cibles[i], static_cast<int>(i), 1);
    }
    champs->setColumnStretch(2, 1);
    droite->addLayout(champs);
    droite->addStretch();
    disposition->addLayout(droite, 1);
    // Starting in AxeZ mode hides the four offset fields and sets them to "0".
    choisitMode(ModeMesure::AxeZ);
}

void TFrameConfigMesure::choisitMode(ModeMesure mode) {
    FMode = mode;
    const std::array<QToolButton*, 3> b{SpdBtnMesAxeZ, SpdBtnMesCentre, SpdBtnMesNonCentre};
    b[static_cast<std::size_t>(mode)]->setChecked(true);
    Image1->setPixmap(imageConfigMesure(mode, 160));
    // The instrument's foot (Xm, Ym) is entered except in AxeZ mode; the aimed point (Xv, Yv) only
    // in NonCentre mode.
    const bool pied = mode != ModeMesure::AxeZ;
    const bool vise = mode == ModeMesure::NonCentre;
    const std::array<std::pair<QLineEdit*, bool>, 4> champs{
        {{LblEdtXm, pied}, {lblEdtYm, pied}, {LblEdtXv, vise}, {LblEdtYv, vise}}};
    for (std::size_t i = 0; i < champs.size(); ++i) {
        auto [champ, visible] = champs[i];
        // A hidden field is reset to "0", so configuration() reads zero for it rather than a stale
        // value.
        if (!visible)
            champ->setText(QStringLiteral("0"));
        champ->setVisible(visible);
        FEtiquettes[i + 1]->setVisible(visible);
    }
}

ConfigMesure TFrameConfigMesure::configuration() const {
    // Text that does not read as a number counts as 0; a D of 0 is then refused by
    // valideConfiguration and done.
    const auto lit = [](const QLineEdit* e) {
        bool ok = false;
        const double v = lireNombre(e->text(), &ok);
        return ok ? v : 0.0;
    };
    ConfigMesure c;
    c.mode = FMode;
    c.D = lit(LblEditD);
    c.Xm = lit(LblEdtXm);
    c.Ym = lit(lblEdtYm);
    c.Xv = lit(LblEdtXv);
    c.Yv = lit(LblEdtYv);
    return configSelonMode(c);
}

void TFrameConfigMesure::montre(const ConfigMesure& c) {
    // The mode is set first because choisitMode zeroes hidden fields; the texts written next
    // replace those zeros with c's values.
    choisitMode(c.mode);
    LblEditD->setText(texteCourt(c.D, 6));
    LblEdtXm->setText(texteCourt(c.Xm, 6));
    lblEdtYm->setText(texteCourt(c.Ym, 6));
    LblEdtXv->setText(texteCourt(c.Xv, 6));
    LblEdtYv->setText(texteCourt(c.Yv, 6));
}

// ---- Palette ----------------------------------------------------------------------------------

TFrameFormedeBase::TFrameFormedeBase(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrameFormedeBase1"));
    auto* disposition = new QVBoxLayout(this);
    auto* palette = new QGridLayout;
    auto* groupe = new QButtonGroup(this);
    // Nine buttons per row: kind 10 goes to row 1, column 1.
    for (int k = 0; k < kNbTypForme; ++k) {
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setIcon(imageForme(static_cast<TypForme>(k), 32));
        b->setIconSize(QSize(32, 32));
        b->setObjectName(QStringLiteral("SpdBtnForme%1").arg(k));
        groupe->addButton(b);
        palette->addWidget(b, k / 9, k % 9);
        FBoutons[static_cast<std::size_t>(k)] = b;
        connect(b, &QToolButton::clicked, this,
                [this, k] { choisitForme(static_cast<TypForme>(k)); });
    }
    // Button 0 (the empty kind) has its own message; kind k takes message kMsgPremiereForme + k -
    // 1, and the static_assert checks that this range covers exactly the other kinds.
    FBoutons[0]->setToolTip(intitule(274));
    for (int k = 1; k < kNbTypForme; ++k)
        FBoutons[static_cast<std::size_t>(k)]->setToolTip(intitule(kMsgPremiereForme + k - 1));
    static_assert(kMsgDerniereForme - kMsgPremiereForme + 2 == kNbTypForme);
    disposition->addLayout(palette);
    auto* bas = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setFixedSize(110, 110);
    Image1->setAlignment(Qt::AlignCenter);
    bas->addWidget(Image1);
    auto* champs = new QGridLayout;
    // Labels follow the ChampForme order, since choisitForme and valeurs use the field's index as
    // its ChampForme value.
    const std::array<QString, kNbChampsForme> noms{
        intitule(272),        intitule(273),        QStringLiteral("X1"), QStringLiteral("X2"),
        QStringLiteral("X3"), QStringLiteral("Xc"), QStringLiteral("Y1"), QStringLiteral("Y2"),
        QStringLiteral("Y3"), QStringLiteral("Yc"), QStringLiteral("R"),  QStringLiteral("Ra"),
        QStringLiteral("Rb"), intitule(269),        intitule(270),        intitule(271)};
    for (int i = 0; i < kNbChampsForme; ++i) {
        auto* e = new QLabel(noms[static_cast<std::size_t>(i)], this);
        auto* c = new QLineEdit(QStringLiteral("0"), this);
        c->setObjectName(QStringLiteral("LbLedt%1").arg(i));
        c->setMaximumWidth(110);
        installeFiltre(c, filtreSaisieReelSigne);
        // Eight fields per column pair: field 10 goes to row 2, columns 2 and 3.
        champs->addWidget(e, i % 8, (i / 8) * 2);
        champs->addWidget(c, i % 8, (i / 8) * 2 + 1);
        FEtiquettes[static_cast<std::size_t>(i)] = e;
        FChamps[static_cast<std::size_t>(i)] = c;
    }
    bas->addLayout(champs, 1);
    disposition->addLayout(bas);
    choisitForme(TypForme::Vide);
}

void TFrameFormedeBase::choisitForme(TypForme forme) {
    FForme = forme;
    FBoutons[static_cast<std::size_t>(forme)]->setChecked(true);
    for (int i = 0; i < kNbChampsForme; ++i) {
        // Every field is emptied and hidden, then only the chosen kind's fields are shown, so
        // changing kind discards typed values.
        FChamps[static_cast<std::size_t>(i)]->setText(QStringLiteral("0"));
        FChamps[static_cast<std::size_t>(i)]->setVisible(false);
        FEtiquettes[static_cast<std::size_t>(i)]->setVisible(false);
    }
    for (const ChampForme c : champsDeForme(forme)) {
        FChamps[static_cast<std::size_t>(c)]->setVisible(true);
        FEtiquettes[static_cast<std::size_t>(c)]->setVisible(true);
    }
    Image1->setPixmap(imageForme(forme, 100));
}

ValeursForme TFrameFormedeBase::valeurs() const {
    ValeursForme v{};
    for (int i = 0; i < kNbChampsForme; ++i) {
        bool ok = false;
        const double x = lireNombre(FChamps[static_cast<std::size_t>(i)]->text(), &ok);
        // Unreadable text gives 0, as hidden fields, which hold "0", do.
        v[static_cast<std::size_t>(i)] = ok ? x : 0.0;
    }
    return v;
}

// ---- The window -------------------------------------------------------------------------------

TForm_saisieGeometrie::TForm_saisieGeometrie(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form_saisieGeometrie"));
    setWindowTitle(intitule(275));
    auto* disposition = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    // The selected tab's text in blue.
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab:selected { color: blue; }"));
    disposition->addWidget(PageControl1, 1);

    TabSheet1 = new QWidget;
    auto* page1 = new QVBoxLayout(TabSheet1);
    FrameConfigMesure1 = new TFrameConfigMesure(TabSheet1);
    page1->addWidget(FrameConfigMesure1, 1);
    BitBtnValidConfig = new QPushButton(intitule(280), TabSheet1);
    BitBtnValidConfig->setObjectName(QStringLiteral("BitBtnValidConfig"));
    page1->addWidget(BitBtnValidConfig, 0, Qt::AlignRight);
    PageControl1->addTab(TabSheet1, intitule(276));

    TabSheet2 = new QWidget;
    auto* page2 = new QHBoxLayout(TabSheet2);
    auto* gauche = new QVBoxLayout;
    FrameFormedeBase1 = new TFrameFormedeBase(TabSheet2);
    gauche->addWidget(FrameFormedeBase1);
    auto* boutons = new QHBoxLayout;
    BtBtnAjouter = new QPushButton(intitule(281), TabSheet2);
    BtBtnAjouter->setObjectName(QStringLiteral("BtBtnAjouter"));
    BitBtnSupprimer = new QPushButton(intitule(282), TabSheet2);
    BitBtnSupprimer->setObjectName(QStringLiteral("BitBtnSupprimer"));
    boutons->addWidget(BtBtnAjouter);
    boutons->addWidget(BitBtnSupprimer);
    boutons->addStretch();
    gauche->addLayout(boutons);
    gauche->addStretch();
    page2->addLayout(gauche);
    auto* vue = new QVBoxLayout;
    FrameGeometrie3D1 = new TScene3D(TabSheet2);
    FrameGeometrie3D1->setObjectName(QStringLiteral("FrameGeometrie3D1"));
    FrameGeometrie3D1->setMinimumSize(320, 300);
    vue->addWidget(FrameGeometrie3D1, 1);
    BtnExportJPG = new QPushButton(intitule(294), TabSheet2);
    BtnExportJPG->setObjectName(QStringLiteral("BtnExportJPG"));
    vue->addWidget(BtnExportJPG, 0, Qt::AlignRight);
    page2->addLayout(vue, 1);
    PageControl1->addTab(TabSheet2, intitule(277));

    Frame_Valide1 = new TFrame_Valide(this, nullptr, false);
    disposition->addWidget(Frame_Valide1);

    connect(BitBtnValidConfig, &QPushButton::clicked, this, [this] { valideConfiguration(); });
    connect(BtBtnAjouter, &QPushButton::clicked, this, [this] { ajoute(); });
    connect(BitBtnSupprimer, &QPushButton::clicked, this, [this] { supprime(); });
    connect(BtnExportJPG, &QPushButton::clicked, this, [this] { exporteJPG(); });
    connect(Frame_Valide1, &TFrame_Valide::okDemande, this, [this] { accept(); });
    resize(900, 560);
}

void TForm_saisieGeometrie::Init(const std::string& /*repAppli*/, TSpectreEtGeom& VspectreEtGeom) {
    FspectreEtGeom = &VspectreEtGeom;
    // Each Init starts from the configuration tab, the empty kind and AxeZ mode before reading the
    // record.
    PageControl1->setCurrentIndex(0);
    FrameFormedeBase1->choisitForme(TypForme::Vide);
    FrameConfigMesure1->choisitMode(ModeMesure::AxeZ);
    // The geometry and observer are edited as copies; the record is written only in done on OK.
    FGeometrie = VspectreEtGeom.DonneeRef().S_Forme;
    FObs = VspectreEtGeom.DonneeRef().Obs;
    FXsc = FGeometrie.Xsc;
    FYsc = FGeometrie.Ysc;
    FFormeSimple = ordreDesFormes(FGeometrie);
    // A record that already has shapes counts as configured: its saved configuration is shown and
    // the shapes tab is opened; without shapes that tab stays disabled until valideConfiguration.
    FConfigurationLue = !FFormeSimple.empty();
    if (FConfigurationLue)
        FrameConfigMesure1->montre(configurationDepuis(FObs, FXsc, FYsc));
    PageControl1->setTabEnabled(1, FConfigurationLue);
    dessine();
    majEtatOK();
}

bool TForm_saisieGeometrie::valideConfiguration() {
    const ConfigMesure c = FrameConfigMesure1->configuration();
    // A distance D that is not positive is refused with message 6 and nothing is kept.
    if (c.D <= 0) {
        afficheErreurSaisie(this, 6);
        return false;
    }
    // The entry becomes the observer and the source centre kept for drawing and for done.
    const ObservateurEtCentre oc = lireConfiguration(c);
    FObs = oc.obs;
    FXsc = oc.Xsc;
    FYsc = oc.Ysc;
    FConfigurationLue = true;
    PageControl1->setTabEnabled(1, true);
    // A valid configuration unlocks the shapes tab and moves to it.
    PageControl1->setCurrentIndex(1);
    dessine();
    majEtatOK();
    return true;
}

bool TForm_saisieGeometrie::ajoute() {
    // The palette's kind and values go to ajouteForme, which extends both the geometry and the
    // order list.
    const bool accepte = ajouteForme(FGeometrie, FFormeSimple, FrameFormedeBase1->forme(),
                                     FrameFormedeBase1->valeurs());
    // The palette returns to the empty kind after each add, whether or not ajouteForme accepted
    // the shape.
    FrameFormedeBase1->choisitForme(TypForme::Vide);
    dessine();
    majEtatOK();
    return accepte;
}

void TForm_saisieGeometrie::supprime() {
    // Removes the last shape through the order list; the drawing and buttons follow.
    retireDerniereForme(FGeometrie, FFormeSimple);
    dessine();
    majEtatOK();
}

void TForm_saisieGeometrie::majEtatOK() {
    BitBtnSupprimer->setEnabled(!FFormeSimple.empty());
    // OK needs at least one shape and a positive observer distance.
    Frame_Valide1->BitBtnOK->setEnabled(!FFormeSimple.empty() && FObs.dist > 0);
}

void TForm_saisieGeometrie::dessine() {
    TScene3D& s = *FrameGeometrie3D1;
    s.videSeries();
    const auto formes = contours(FGeometrie);
    const ConfigMesure c = configurationDepuis(FObs, FXsc, FYsc);
    // The extent: the shapes, the instrument and the aimed point, plus a tenth on each side.
    double xmin = -0.05, xmax = 0.05, ymin = -0.05, ymax = 0.05, zmax = 0.1;
    const auto etend = [&](double x, double y) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    };
    for (const auto& f : formes)
        for (const QPointF& p : f)
            etend(p.x(), p.y());
    if (FConfigurationLue) {
        etend(c.Xm, c.Ym);
        etend(c.Xv, c.Yv);
        zmax = std::max(zmax, c.D);
    }
    // A tenth of each span is added on both sides: x from -0.4 to 0.4 spans 0.8 and becomes -0.48
    // to 0.48.
    const double mx = (xmax - xmin) / 10, my = (ymax - ymin) / 10;
    xmin -= mx;
    xmax += mx;
    ymin -= my;
    ymax += my;
    // The height gets 10% above the instrument.
    zmax *= 1.1;
    s.initAxes(xmax - xmin, ymax - ymin, zmax);
    s.setTitresAxes(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    // The axes start at the box's corner, so points are shifted by (xmin, ymin): with xmin = -0.48
    // the source centre is drawn at x = 0.48.
    const auto place = [&](double x, double y, double z) {
        return TPoint3DLvx(x - xmin, y - ymin, z);
    };
    // Each outline is one series of points at z = 0 joined by lines.
    for (const auto& f : formes) {
        TSeriePoints3D* serie = s.ajouteSeriePoints();
        serie->setMarqueur(FormeMarqueur::Carre, 0);
        serie->setLignesVisibles(true);
        serie->setCouleurLigne(Qt::magenta);
        for (const QPointF& p : f)
            serie->ajoute(place(p.x(), p.y(), 0), Qt::magenta);
    }
    // The directions of the C planes: C = 0 along +y, C = 90 along +x.
    TSeriePoints3D* reperes = s.ajouteSeriePoints();
    reperes->setMarqueur(FormeMarqueur::Carre, 1);
    reperes->setMarquesVisibles(true);
    reperes->setCliquable(false);
    // The C-plane marks sit at 1/2.4 of each span from the centre, inside the box.
    const double rx = (xmax - xmin) / 2.4, ry = (ymax - ymin) / 2.4;
    reperes->ajoute(place(0, ry, 0), Qt::darkGray, QStringLiteral("C=0°"));
    reperes->ajoute(place(rx, 0, 0), Qt::darkGray, QStringLiteral("C=90°"));
    reperes->ajoute(place(0, -ry, 0), Qt::darkGray, QStringLiteral("C=180°"));
    reperes->ajoute(place(-rx, 0, 0), Qt::darkGray, QStringLiteral("C=270°"));
    // The source centre, from which the fields measure (the axes start at the box's corner).
    reperes->ajoute(place(0, 0, 0), Qt::black, QStringLiteral("C"));
    if (FConfigurationLue) {
        TSerieVecteurs3D* axe = s.ajouteSerieVecteurs();
        // The blue arrow runs from the instrument, at height D above (Xm, Ym), to the aimed point
        // (Xv, Yv) on the source plane.
        axe->ajouterFleche(place(c.Xm, c.Ym, c.D), place(c.Xv, c.Yv, 0), 0x0000FF);
    }
    s.rafraichit();
}

void TForm_saisieGeometrie::exporteJPG() {
    const QString f =
        QFileDialog::getSaveFileName(this, intitule(294), QString(), QStringLiteral("*.jpg"));
    // An empty name means the file dialog was cancelled.
    if (f.isEmpty())
        return;
    try {
        // ".jpg" is added when the chosen name does not already end with it in any case.
        FrameGeometrie3D1->sauveImage(f.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)
                                          ? f
                                          : f + QStringLiteral(".jpg"));
    } catch (const std::exception& e) {
        // A failed save is shown and the window stays as it was.
        afficheErreurTexte(this, texteException(e));
    }
}

void TForm_saisieGeometrie::done(int resultat) {
    if (resultat == QDialog::Accepted && FspectreEtGeom != nullptr) {
        // The configuration is read again: the fields may have changed since "Continuer >".
        const ConfigMesure c = FrameConfigMesure1->configuration();
        if (c.D <= 0) {
            // Message 7, and the dialog stays open without closing.
            afficheErreurSaisie(this, 7);
            return;
        }
        const ObservateurEtCentre oc = lireConfiguration(c);
        RcGeometrie g = FGeometrie;
        const RcGeometrie& avant = FspectreEtGeom->DonneeRef().S_Forme;
        // l and S_etendue come from the record as it stands now, not from the copy taken at Init.
        g.l = avant.l;
        g.S_etendue = avant.S_etendue;
        g.Xsc = oc.Xsc;
        g.Ysc = oc.Ysc;
        // The observer and the edited geometry, with the new centre, are written to the record
        // together.
        FspectreEtGeom->initGeometrie(g, oc.obs);
    }
    // Also reached on Cancel, which leaves the record untouched.
    QDialog::done(resultat);
}

} // namespace lvx
