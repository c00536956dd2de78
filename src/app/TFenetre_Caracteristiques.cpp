// The general characteristics window of the built-in catalogue's sources and filters.
#include "app/TFenetre_Caracteristiques.hpp"

#include "app/TModeleCatalogue.hpp"
#include "common/Chemins.hpp"
#include "common/ParametresApplication.hpp"
#include "sources/TContexteApplication.hpp"
#include "widgets/BoitesMessage.hpp"
#include "widgets/SujetsAide.hpp"

#include <algorithm>

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace lvx {

namespace {
constexpr qsizetype kLargeurEntete = 25;
} // namespace

void ajoutePiedCaracteristiques(QDialog& fenetre, QBoxLayout& disposition) {
    auto* fermer = new QPushButton(libelle(188), &fenetre);
    QObject::connect(fermer, &QPushButton::clicked, &fenetre, &QDialog::accept);
    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    bas->addWidget(fermer);
    disposition.addLayout(bas);
    auto* aide = new QShortcut(QKeySequence(Qt::Key_F1), &fenetre);
    QObject::connect(aide, &QShortcut::activated, &fenetre,
                     [&fenetre] { ouvreAide(&fenetre, kSujetCaracteristiques); });
}

TFenetre_Caracteristiques::TFenetre_Caracteristiques(const std::string& reference,
                                                     const std::string& code,
                                                     const TFichierCatalogue& table,
                                                     const std::vector<std::int32_t>& colonnes,
                                                     QWidget* parent, bool avec_image)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Fenetre_Caracteristiques"));
    setWindowTitle(libelle(367));
    auto* disposition = new QVBoxLayout(this);
    LabelReference =
        new QLabel(libelle(368) + QLatin1Char(' ') + QString::fromStdString(reference), this);
    disposition->addWidget(LabelReference);
    auto* milieu = new QHBoxLayout;
    Memo = new QPlainTextEdit(this);
    Memo->setReadOnly(true);
    Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    milieu->addWidget(Memo, 1);
    Image = new QLabel(this);
    milieu->addWidget(Image);
    disposition->addLayout(milieu, 1);
    const TModeleCatalogue modele(table, colonnes);
    QStringList lignes;
    if (const auto* e = table.extraireUnEnregistrementParCodeTovel(code)) {
        // Headings padded to the longest of them in this language, one blank beyond it: the
        // values line up in a column and never run into a long heading.
        qsizetype largeur = kLargeurEntete;
        for (std::int32_t c : colonnes)
            largeur = std::max(largeur, modele.entete(c).size() + 1);
        for (std::int32_t c : colonnes)
            lignes << modele.entete(c).leftJustified(largeur, QLatin1Char(' ')) +
                          modele.texteChamp(*e, c);
    } else {
        lignes << libelle(596);
    }
    Memo->setPlainText(lignes.join(QLatin1Char('\n')));
    // The record's own picture, else the picture the source window shows for it.
    QPixmap image;
    auto chemin = [](const std::string& nom) {
        return QString::fromStdString(
            resoudreChemin(contexteInstalle().racine() + "JPG\\" + nom).string());
    };
    if (avec_image &&
        (image.load(chemin(code + ".jpg")) || image.load(chemin("C" + code + ".jpg"))))
        Image->setPixmap(image.scaled(240, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        Image->hide();
    ajoutePiedCaracteristiques(*this, *disposition);
    // Wide enough for the longest line beside the picture: a remark cut at the border hides
    // what follows it.
    int texte = 0;
    for (const QString& l : lignes)
        texte = std::max(texte, Memo->fontMetrics().horizontalAdvance(l));
    const int image_largeur = Image->isHidden() ? 0 : 260;
    resize(std::clamp(texte + image_largeur + 60, 720, 1200), 300);
}

} // namespace lvx
