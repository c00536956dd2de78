// The general characteristics of a generic lamp in a generic reflector: the lamp's name, glazing
// and power, then the reflector's kind and each of its descriptors in metres.
#pragma once

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;

namespace lvx {

class TSource;

class TTFenetreCaracGenSourceGenerique : public QDialog {
    Q_OBJECT

public:
    // Shows the characteristics of `source` (genre 11) in a modal window owned by `owner`.
    static void affichageCaracteristiquesGenerales(const TSource& source, QWidget* owner);

    // A source without its lamp or reflector model shows empty fields.
    explicit TTFenetreCaracGenSourceGenerique(const TSource& source, QWidget* parent = nullptr);

    QGroupBox* PanelLampe = nullptr;
    QLabel* LabelNomLampe = nullptr;
    QLabel* LabelVitrage = nullptr;
    QLabel* LabelPuissance = nullptr;
    QGroupBox* PanelReflecteur = nullptr;
    QLabel* LabelTypeReflecteur = nullptr;
    QStringList FLignesDescripteurs; // "name : value", model order
};

} // namespace lvx
