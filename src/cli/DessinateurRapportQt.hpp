// The pictures of the report drawn without a display by the charts of the windows.
#pragma once

#include "report/MaterielRapport.hpp"

namespace lvx {

// Needs a QApplication (offscreen without a display).
class DessinateurRapportQt : public IDessinateurRapport {
public:
    void dessineLocal(const TLocal& local, const std::string& fichier) override;
    void dessineSpectre(const TSource& source, const std::string& fichier) override;
    void dessineIndices(const TLocal& local, TypePoste type, std::int32_t numero,
                        NomDomaine domaine, const std::string& fichier) override;
    void dessineRotation(const TLocal& local, TypePoste type, std::int32_t numero,
                         const std::string& fichier) override;
};

} // namespace lvx
