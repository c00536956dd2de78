// The spectrum import window.
#include "editor/mesures/TForm_importerSpectre.hpp"

#include "common/Cp1252.hpp"
#include "common/Erreurs.hpp"
#include "common/MessagesMesures.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/GraduationsRondes.hpp"
#include "widgets/NombreLocal.hpp"
#include "widgets/TFrame_Valide.hpp"
#include "widgets/TextesCatalogue.hpp"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QLogValueAxis>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace lvx::editeur {

namespace {

// The largest file read, in bytes (64 × 1024 × 1024). A bigger file is not read; its size is
// reported in the summary instead.
constexpr qint64 kTailleMax = 64LL * 1024 * 1024;

// Gives the message for each reason a line was set aside. The return after the switch yields an
// empty text for a value outside the listed reasons.
QString raison(LigneEcartee::Raison r) {
    switch (r) {
    case LigneEcartee::Raison::Entete:
        return intitule(kMsgRaisonEntete);
    case LigneEcartee::Raison::Commentaire:
        return intitule(kMsgRaisonCommentaire);
    case LigneEcartee::Raison::FinDeDonnees:
        return intitule(kMsgRaisonFin);
    case LigneEcartee::Raison::ValeurNegative:
        return intitule(kMsgRaisonNegative);
    case LigneEcartee::Raison::HorsGrille:
        return intitule(kMsgRaisonHorsGrille);
    }
    return {};
}

} // namespace

TForm_importerSpectre::TForm_importerSpectre(const QString& chemin, bool luminance,
                                             const Long_Onde& grille, std::size_t nval,
                                             QWidget* parent)
    : QDialog(parent), FNom(chemin), FLuminance(luminance), FGrille(grille),
      FNval(std::min(nval, kNbLongueursOnde)) {
    setWindowTitle(intitule(kMsgTitreImport));
    auto* disposition = new QGridLayout(this);

    auto* groupeLignes = new QGroupBox(intitule(kMsgLignesFichier), this);
    auto* gl = new QVBoxLayout(groupeLignes);
    LstLignes = new QListWidget(groupeLignes);
    LstLignes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont fixe(QStringLiteral("monospace"));
    fixe.setStyleHint(QFont::TypeWriter);
    LstLignes->setFont(fixe);
    BtnSupprimer = new QPushButton(intitule(kMsgSupprimerSelection), groupeLignes);
    gl->addWidget(LstLignes, 1);
    gl->addWidget(BtnSupprimer);

    auto* groupeSep = new QGroupBox(intitule(kMsgSeparateur), this);
    auto* gs = new QVBoxLayout(groupeSep);
    CbxSeparateur = new QComboBox(groupeSep);
    for (int m :
         {kMsgSepAuto, kMsgSepEspace, kMsgSepVirgule, kMsgSepPointVirgule, kMsgSepTabulation})
        CbxSeparateur->addItem(intitule(m));
    gs->addWidget(CbxSeparateur);
    auto* groupeUnite = new QGroupBox(intitule(kMsgUnite), this);
    auto* gu = new QVBoxLayout(groupeUnite);
    CbxUnite = new QComboBox(groupeUnite);
    // Only the units of the quantity being imported (radiance or irradiance) are listed. FUnites
    // keeps them in combo order, so relire turns the combo index straight into the unit.
    for (const DescriptionUnite& d : unitesSpectre())
        if (d.luminance == luminance) {
            FUnites.push_back(d.unite);
            QString texte = QString::fromLatin1(d.code);
            // Only the shown text gets the micro sign; the unit itself is taken from FUnites.
            texte.replace(QStringLiteral("uW"), QStringLiteral("\u00B5W"));
            CbxUnite->addItem(texte);
        }
    gu->addWidget(CbxUnite);

    auto* groupeApercu = new QGroupBox(intitule(kMsgApercu), this);
    auto* ga = new QVBoxLayout(groupeApercu);
    LblResume = new QLabel(groupeApercu);
    LblResume->setWordWrap(true);
    TxtEcartees = new QPlainTextEdit(groupeApercu);
    TxtEcartees->setReadOnly(true);
    TxtEcartees->setMaximumHeight(110);
    FChart = new QChart;
    FChart->legend()->hide();
    FSerieLue = new QLineSeries;
    FSerieGrille = new QLineSeries;
    FSerieLue->setColor(QColor(0, 90, 200));
    FSerieGrille->setColor(QColor(220, 60, 0));
    FChart->addSeries(FSerieLue);
    FChart->addSeries(FSerieGrille);
    // Creates one value axis per orientation, shared by both series. The code below only sets
    // titles and formats; relire sets the ranges on each reading.
    FChart->createDefaultAxes();
    if (auto* x = qobject_cast<QValueAxis*>(FChart->axes(Qt::Horizontal).value(0))) {
        x->setTitleText(QStringLiteral("\u03BB (nm)"));
        x->setLabelFormat(QStringLiteral("%.0f"));
    }
    if (auto* y = qobject_cast<QValueAxis*>(FChart->axes(Qt::Vertical).value(0))) {
        y->setTitleText(
            luminance
                ? QStringLiteral(
                      "L\u03BB (W\u00B7m\u207B\u00B2\u00B7sr\u207B\u00B9\u00B7nm\u207B\u00B9)")
                : QStringLiteral("E\u03BB (W\u00B7m\u207B\u00B2\u00B7nm\u207B\u00B9)"));
        y->setLabelFormat(QStringLiteral("%.3g"));
    }
    auto* vue = new QChartView(FChart, groupeApercu);
    vue->setRenderHint(QPainter::Antialiasing);
    vue->setMinimumSize(380, 240);
    ga->addWidget(LblResume);
    ga->addWidget(vue, 1);
    ga->addWidget(new QLabel(intitule(kMsgLignesEcartees), groupeApercu));
    ga->addWidget(TxtEcartees);

    Frame_Valide1 = new TFrame_Valide(this);
    disposition->addWidget(groupeLignes, 0, 0, 3, 1);
    disposition->addWidget(groupeSep, 0, 1);
    disposition->addWidget(groupeUnite, 0, 2);
    disposition->addWidget(groupeApercu, 1, 1, 2, 2);
    disposition->addWidget(Frame_Valide1, 3, 0, 1, 3);
    disposition->setColumnStretch(0, 2);
    disposition->setColumnStretch(1, 1);
    disposition->setColumnStretch(2, 1);
    disposition->setRowStretch(1, 1);

    // Deleting lines or changing the separator or the unit rereads everything from FLignesBrutes,
    // so the preview and OK always match the current choices.
    connect(BtnSupprimer, &QPushButton::clicked, this, [this] { supprimerSelection(); });
    connect(CbxSeparateur, &QComboBox::currentIndexChanged, this, [this](int) { relire(); });
    connect(CbxUnite, &QComboBox::currentIndexChanged, this, [this](int) { relire(); });

    // When the file cannot be opened or is too big, FLignesBrutes stays empty. relire then returns
    // at once, so the summary keeps the error and OK stays disabled.
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        LblResume->setText(texteException(ErreurFichier(chemin.toStdString(), "cannot be opened")));
    } else if (f.size() > kTailleMax) {
        LblResume->setText(texteException(
            ErreurFichier::attendu(chemin.toStdString(), 0, "a spectrum file of at most 64 MB",
                                   Libelle::texteValeur(std::to_string(f.size()) + " bytes"))));
    } else {
        const QByteArray octets = f.readAll();
        std::string texte(octets.constData(), static_cast<std::size_t>(octets.size()));
        std::size_t debut = 0;
        // The test is `<=` so that a last line without a final newline is still kept. For "a\nb"
        // the loop yields "a", then "b", and stops when debut reaches 4.
        while (debut <= texte.size()) {
            std::size_t fin = texte.find('\n', debut);
            if (fin == std::string::npos)
                fin = texte.size();
            std::string ligne = texte.substr(debut, fin - debut);
            // A CRLF file loses its carriage returns, so its lines read the same as those of an LF
            // file.
            if (!ligne.empty() && ligne.back() == '\r')
                ligne.pop_back();
            FLignesBrutes.push_back(ligne);
            debut = fin + 1;
        }
        // Removes the empty line left after a final newline. For "a\n" the loop yields "a" and "",
        // and only "a" remains. An empty file ends with no lines.
        if (!FLignesBrutes.empty() && FLignesBrutes.back().empty())
            FLignesBrutes.pop_back();
        // The list shows each line with its number, as the messages name it.
        const QString modele = QStringLiteral("%1  %2");
        // The bytes count as UTF-8 when a round trip through QString leaves them unchanged;
        // otherwise each line is shown converted from Windows-1252. This affects only the display:
        // relire reads the raw bytes.
        const bool utf8 = QString::fromUtf8(octets).toUtf8() == octets;
        for (std::size_t i = 0; i < FLignesBrutes.size(); ++i) {
            const std::string& l = FLignesBrutes[i];
            auto* item = new QListWidgetItem(modele.arg(i + 1, 5).arg(
                utf8 ? QString::fromStdString(l) : QString::fromStdString(cp1252VersUtf8(l))));
            // Stores the line's index in FLignesBrutes on the item, so a deletion still reaches
            // the right line after other items are removed.
            item->setData(Qt::UserRole, static_cast<qulonglong>(i));
            LstLignes->addItem(item);
        }
    }
    relire();
    resize(1000, 620);
}

QPushButton* TForm_importerSpectre::boutonOK() const {
    return Frame_Valide1->BitBtnOK;
}

void TForm_importerSpectre::choisirSeparateur(int item) {
    CbxSeparateur->setCurrentIndex(item);
}

void TForm_importerSpectre::choisirUnite(int item) {
    CbxUnite->setCurrentIndex(item);
}

void TForm_importerSpectre::supprimerSelection() {
    for (QListWidgetItem* item : LstLignes->selectedItems()) {
        // The deleted line is emptied rather than erased. The line count is kept, so every line
        // number the reader reports still matches the file.
        FLignesBrutes[item->data(Qt::UserRole).toULongLong()].clear();
        delete item;
    }
    relire();
}

void TForm_importerSpectre::relire() {
    // The previous reading is cleared and OK disabled first, so a failing read leaves no stale
    // result to accept.
    FLu.reset();
    FSerieLue->clear();
    FSerieGrille->clear();
    TxtEcartees->clear();
    Frame_Valide1->BitBtnOK->setEnabled(false);
    // Nothing is read when there are no lines, or when no unit exists for this quantity (index
    // -1).
    if (FLignesBrutes.empty() || CbxUnite->currentIndex() < 0)
        return;
    // The lines are joined again with '\n', emptied ones included, so the reader numbers them as
    // in the file.
    std::string texte;
    for (const std::string& l : FLignesBrutes)
        texte += l + '\n';
    static constexpr SeparateurSpectre kSeparateurs[] = {
        SeparateurSpectre::Auto, SeparateurSpectre::Blanc, SeparateurSpectre::Virgule,
        SeparateurSpectre::PointVirgule, SeparateurSpectre::Tabulation};
    // The table follows the order in which the constructor adds the separator items. The clamp
    // turns a missing selection (-1) into automatic.
    const SeparateurSpectre sep = kSeparateurs[std::clamp(CbxSeparateur->currentIndex(), 0, 4)];
    const UniteSpectre unite = FUnites[static_cast<std::size_t>(CbxUnite->currentIndex())];
    try {
        SpectreLu lu = lireSpectreOctets(FNom.toStdString(), texte, sep, unite);
        // FLu is set only after both reading and resampling succeed. An ErreurLvx from either
        // leaves FLu empty and OK disabled, with the message in red in the summary.
        FResultat = reechantillonnerSpectre(lu, FGrille, FNval);
        FLu = std::move(lu);
    } catch (const ErreurLvx& e) {
        LblResume->setText(QStringLiteral("<span style='color:#b00000'>%1</span>")
                               .arg(texteException(e).toHtmlEscaped()));
        return;
    }
    const SpectreLu& lu = *FLu;
    // The summary gives the number of samples read and the first and last wavelengths; the same
    // two bounds are then given as the coverage.
    LblResume->setText(intitule(kMsgResumeLecture)
                           .arg(lu.lambda.size())
                           .arg(texteCourt(lu.lambda.front(), 3))
                           .arg(texteCourt(lu.lambda.back(), 3)) +
                       QStringLiteral("\n") +
                       intitule(kMsgCouverture)
                           .arg(texteCourt(lu.lambda.front(), 3))
                           .arg(texteCourt(lu.lambda.back(), 3)));
    QStringList notes;
    for (const LigneEcartee& e : lu.ecartees)
        notes << intitule(kMsgLigneNumero)
                     .arg(e.ligne)
                     .arg(raison(e.raison))
                     .arg(QString::fromStdString(e.texte));
    TxtEcartees->setPlainText(notes.join(QLatin1Char('\n')));
    // The samples as read and the grid's values, on the same axes.
    double ymax = 0;
    QList<QPointF> lus;
    for (std::size_t i = 0; i < lu.lambda.size(); ++i) {
        lus.append(QPointF(lu.lambda[i], lu.valeur[i]));
        ymax = std::max(ymax, lu.valeur[i]);
    }
    QList<QPointF> grille;
    // Grid indices run from 1 to FNval while FResultat starts at 0, hence k - 1. Only grid
    // wavelengths inside the range read are plotted.
    for (std::size_t k = 1; k <= FNval; ++k)
        if (FGrille[k] >= lu.lambda.front() && FGrille[k] <= lu.lambda.back())
            grille.append(QPointF(FGrille[k], FResultat[k - 1]));
    FSerieLue->replace(lus);
    FSerieGrille->replace(grille);
    const auto axesX = FChart->axes(Qt::Horizontal);
    const auto axesY = FChart->axes(Qt::Vertical);
    // Round graduations, as on every chart of the programs.
    if (auto* x = axesX.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axesX.front())) {
        // The x axis spans exactly the range read, with a round step from pasRond given the span
        // and 6.
        const double a = lu.lambda.front(), b = lu.lambda.back();
        graduationsRondes(*x, a, b, pasRond(b - a, 6));
    }
    if (auto* y = axesY.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axesY.front())) {
        // The y axis leaves 5 % above the largest value; when every value is 0 it runs from 0 to
        // 1.
        const double haut = ymax > 0 ? ymax * 1.05 : 1;
        graduationsRondes(*y, 0, haut, pasRond(haut, 5));
    }
    // OK is enabled only here, after a reading that succeeded.
    Frame_Valide1->BitBtnOK->setEnabled(true);
}

} // namespace lvx::editeur
