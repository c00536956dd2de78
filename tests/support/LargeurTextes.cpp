// The widths of the texts of a window against the room their widgets give them.
#include "support/LargeurTextes.hpp"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>

namespace lvx::test {

namespace {

// The width of the widest line, the mnemonic '&' left out.
int largeurTexte(const QFontMetrics& m, QString texte, bool mnemonique) {
    if (mnemonique)
        texte.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int l = 0;
    for (const QString& ligne : texte.split(u'\n'))
        l = std::max(l, m.horizontalAdvance(ligne));
    return l;
}

QString nom(const QWidget& w, const QString& texte) {
    return QString::fromLatin1(w.metaObject()->className()) + u' ' + w.objectName() + " '" + texte +
           u'\'';
}

// The room of a button's text: the style's contents rectangle less the icon.
int placeBouton(QAbstractButton& b) {
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    QStyle::SubElement e = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(&b))
        e = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(&b))
        e = QStyle::SE_RadioButtonContents;
    int place = b.style()->subElementRect(e, &opt, &b).width();
    if (!b.icon().isNull())
        place -= b.iconSize().width() + 4;
    return place;
}

} // namespace

QStringList textesCoupes(QWidget& fenetre) {
    QStringList coupes;
    const auto note = [&coupes](const QWidget& w, const QString& texte, int besoin, int place) {
        // One pixel of rounding between the metrics and the painter.
        if (besoin > place + 1)
            coupes << nom(w, texte) + QStringLiteral(": %1 px, %2 px shown").arg(besoin).arg(place);
    };
    for (QLabel* l : fenetre.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&fenetre) || l->wordWrap() || l->text().isEmpty() ||
            l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            continue;
        const int marges = 2 * l->margin() + 2 * l->frameWidth() + std::max(0, l->indent());
        note(*l, l->text(), largeurTexte(l->fontMetrics(), l->text(), l->buddy() != nullptr),
             l->width() - marges);
    }
    for (QAbstractButton* b : fenetre.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&fenetre) || b->text().isEmpty() ||
            !(qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b) ||
              qobject_cast<QRadioButton*>(b)))
            continue;
        note(*b, b->text(), largeurTexte(b->fontMetrics(), b->text(), true), placeBouton(*b));
    }
    for (QComboBox* c : fenetre.findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(&fenetre) || c->currentText().isEmpty() || c->isEditable())
            continue;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.currentText = c->currentText();
        const int place =
            c->style()
                ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
                .width();
        note(*c, c->currentText(), c->fontMetrics().horizontalAdvance(c->currentText()), place);
    }
    // Tables: every heading whole, and every column but the stretched last one as wide as the
    // values it shows — up to 40 average characters, the most a window gives one column so
    // that a long remark cannot push the others out of sight.
    for (QTableView* t : fenetre.findChildren<QTableView*>()) {
        if (!t->isVisibleTo(&fenetre) || t->model() == nullptr)
            continue;
        QHeaderView* entetes = t->horizontalHeader();
        const int colonnes = t->model()->columnCount();
        const int plafond = 40 * t->fontMetrics().averageCharWidth();
        for (int c = 0; c < colonnes; ++c) {
            if (t->isColumnHidden(c) || (c + 1 == colonnes && entetes->stretchLastSection()))
                continue;
            const QString titre = t->model()->headerData(c, Qt::Horizontal).toString();
            note(*t, titre, entetes->sectionSizeHint(c), t->columnWidth(c));
            const int valeurs = static_cast<QAbstractItemView*>(t)->sizeHintForColumn(c);
            if (t->columnWidth(c) < plafond)
                note(*t, titre + QStringLiteral(" (values)"), valeurs, t->columnWidth(c));
        }
    }
    return coupes;
}

} // namespace lvx::test
