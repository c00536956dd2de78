// A report being collected for a project: made by the report layer, held by the project, which
// has it written out on every event that ends a report.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lvx {

class TProjet;

class IRapportProjet {
public:
    virtual ~IRapportProjet() = default;
    // The path of the document the report will be written to.
    virtual std::string getNomFichRapport() const = 0;
    // Writes the whole document from the project and the material collected in the report
    // directory. On an error nothing appears under the document's name and the collected
    // material stays where it was.
    virtual void assemble(const TProjet& projet) = 0;
};

// Makes the report of a project; called by TProjet::creeRapport once an earlier report has been
// written, so that the new one takes the next free name.
using FabriqueRapport = std::function<std::unique_ptr<IRapportProjet>(const TProjet& projet)>;

} // namespace lvx
