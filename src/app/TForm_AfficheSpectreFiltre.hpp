// The spectral transmission of a filter, as a table (wavelength, transmission in percent) and
// as a chart.
#pragma once

#include "hazard/RcRayonnement.hpp"

#include <QDialog>

class QTableWidget;

namespace lvx {

class TFrameTraceSpectre;

class TForm_AfficheSpectreFiltre : public QDialog {
    Q_OBJECT

public:
    explicit TForm_AfficheSpectreFiltre(QWidget* parent = nullptr);

    // Replaces the record shown: one row a wavelength, the transmission times 100.
    void setFSpectreFiltre(const RcRepart_spect& record);

    QTableWidget* SgrSpectre = nullptr;
    TFrameTraceSpectre* FrameTraceSpectre = nullptr;

private:
    RcRepart_spect FSpectreFiltre{};
};

} // namespace lvx
