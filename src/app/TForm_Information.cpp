// The information windows of the result windows.
#include "app/TForm_Information.hpp"

#include "common/Chemins.hpp"
#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TTextesApplication.hpp"
#include "common/TextesInformation.hpp"
#include "widgets/BoitesMessage.hpp"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace lvx {

namespace {

struct Legendes {
    int titre;
    std::vector<int> etiquettes;
};

// Caption and labels of each window, in the order of kTextesInformation.
const std::array<Legendes, 11> kLegendes = {{{212, {}},
                                             {213, {}},
                                             {214, {185}},
                                             {201, {168, 202}},
                                             {203, {169}},
                                             {203, {170}},
                                             {204, {205}},
                                             {206, {207}},
                                             {208, {207}},
                                             {208, {170}},
                                             {209, {183}}}};

} // namespace

std::string TForm_Information::cheminTexte(int numero) {
    const std::string relatif =
        textesInstalles().racine() + "Messages\\" +
        nomFichierLangue(kTextesInformation.at(std::size_t(numero)), langueCourante(), ".txt");
    return resoudreChemin(relatif).string();
}

TForm_Information::TForm_Information(int numero, QWidget* parent)
    : QDialog(parent), FNumero(numero) {
    const Legendes& l = kLegendes.at(std::size_t(numero));
    setObjectName(QString("Form_Information%1").arg(numero));
    setWindowTitle(libelle(l.titre));
    auto* disposition = new QVBoxLayout(this);
    for (int n : l.etiquettes) {
        auto* etiquette = new QLabel(libelle(n), this);
        QFont f = etiquette->font();
        f.setBold(true);
        etiquette->setFont(f);
        disposition->addWidget(etiquette);
    }
    const std::string chemin = cheminTexte(numero);
    QFile fichier(QString::fromStdString(chemin));
    if (!fichier.open(QIODevice::ReadOnly))
        throw ErreurFichier::detail(
            chemin, 0,
            Libelle::compose("cannot open the information text: %1",
                             {Libelle::texteValeur(fichier.errorString().toStdString())}));
    QString contenu = QString::fromUtf8(fichier.readAll());
    contenu.remove(QChar('\r'));
    FTexte = new QPlainTextEdit(this);
    FTexte->setReadOnly(true);
    FTexte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FTexte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FTexte->setPlainText(contenu.trimmed());
    disposition->addWidget(FTexte, 1);
    auto* fermer = new QPushButton(libelle(188), this);
    fermer->setObjectName("BtnFermer");
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    disposition->addWidget(fermer, 0, Qt::AlignRight);
    resize(560, 480);
}

QString TForm_Information::texte() const {
    return FTexte->toPlainText();
}

int informationDuRisque(int numero_risque) {
    // Risk numbers 1..8: Uvr, Uvbc, Uva, Vis, VisIra, IrPeau, Ira, Ir.
    static constexpr std::array<int, 8> kFenetre = {3, 4, 5, 6, 7, 10, 8, 9};
    return kFenetre.at(std::size_t(numero_risque - 1));
}

void ouvreInformation(QWidget* parent, int numero) {
    try {
        TForm_Information f(numero, parent);
        f.exec();
    } catch (const std::exception& e) {
        afficheErreurTexte(parent, texteException(e));
    }
}

} // namespace lvx
