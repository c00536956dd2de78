// A message box that no test answers must end the program quickly, naming the box, rather than
// hold it until the QtTest timeout. CTest checks the printed line (the program aborts).
#include "support/MainTestFenetre.hpp"

#include <QMessageBox>

class SurveillanceModaleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boiteSansReponse() {
        QMessageBox boite(QMessageBox::Warning, QStringLiteral("Titre oublié"),
                          QStringLiteral("Personne ne répond"));
        boite.exec();
        QFAIL("the box was closed without an answer");
    }
};

LVX_QTEST_MAIN(SurveillanceModaleTest)
#include "SurveillanceModaleTest.moc"
