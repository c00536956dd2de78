// The pictures of the report drawn without a display by the charts (widgets/ImagesRapport.hpp)
// and saved at print resolution.
#pragma once

#include "exposure/TypesExposition.hpp"
#include "hazard/Domaines.hpp"
#include "report/MaterielRapport.hpp"

#include <memory>

namespace lvx {

class TFrame_Graph_general;

// Needs a QApplication (offscreen without a display).
class DessinateurRapportQt : public IDessinateurRapport {
public:
    DessinateurRapportQt();
    ~DessinateurRapportQt() override;

    void dessineLocal(const TLocal& local, const std::string& fichier) override;
    void dessineSpectre(const TSource& source, const std::string& fichier) override;
    void dessineIndices(const TLocal& local, TypePoste type, std::int32_t numero,
                        NomDomaine domaine, VueIndicesGrille vue,
                        const std::string& fichier) override;
    void dessineRotation(const TLocal& local, TypePoste type, std::int32_t numero,
                         const std::string& fichier) override;

private:
    // The room view of the room drawn last, whose series the result charts copy.
    const TFrame_Graph_general& vue(const TLocal& local);

    std::unique_ptr<TFrame_Graph_general> FVue;
    const TLocal* FLocalVue = nullptr;
};

} // namespace lvx
