// Words for the exceedance flags of a workstation or grid: which radiation exceeds its limit and
// which physiological effect it threatens, and the short result file of a location.
#pragma once

#include "hazard/Domaines.hpp"
#include "hazard/TIntDomaine.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace lvx {

class TReferentielRisques;
class TTextesApplication;

class TEffetsRayons {
public:
    // The framework is taken for the interface's sake and not kept. The texts, whose message
    // catalogue words the radiations and effects, must outlive the object.
    TEffetsRayons(const TReferentielRisques& referentiel_de_risques,
                  const TTextesApplication& textes);

    // Copies element 1 of the twelve flag arrays and builds the texts and the list.
    void initDomaine(const TIntDomaine& int_domaine);

    // Dom_Vis: either blue-light flag; Dom_Global: the global flag; the photometric domains
    // raise "Domaine non couvert".
    bool ilExisteRisqueDansDomaine(NomDomaine nom_domaine) const;
    std::string effetsParDomaine(NomDomaine nom_domaine) const;
    std::string rayonnementParDomaine(NomDomaine nom_domaine) const;
    // Dom_Global: the global effect and the title suffix; otherwise the domain's name (effect
    // and band), whether it is at risk or not: an index below 1 is shown under its name too.
    std::string titre(NomDomaine Ndomaine);
    void rayonnementToutDomaine(std::string& Risque, std::string& RayonUV, std::string& RayonVis,
                                std::string& RayonIr) const;
    // 1 Uvr, 2 Uvbc, 3 Uva, 4 Vis, 5 VisIra, 6 IrPeau, 7 Ira, 8 Ir; others "domaine inconnu".
    static NomDomaine nomDuDomaineDeRisque(std::int32_t num_domaine);

    // The global effect and the radiations at risk, as the text file chemin.
    void sauvegardeBilan(const std::string& chemin) const;
    // The list of lines as the text file rep + nom_fichier.
    void sauvegarde(const std::string& rep, const std::string& nom_fichier) const;

    const std::vector<std::string>& listeEffetsRayons() const { return FListeEffetsRayons; }
    const std::string& texte() const { return FTexte; }
    const TIntDomaine& drapeaux() const { return FIntDomaine; }

private:
    std::string intitule(std::int32_t n) const;
    bool drapeau(const std::vector<std::int32_t>& t) const { return t[1] == 1; }

    const TTextesApplication* FTextes;
    TIntDomaine FIntDomaine;
    std::string FEffetUvr, FEffetUvbc, FEffetUva, FEffetVis, FEffetVisIra, FEffetIra, FEffetIr,
        FEffetIrPeau, FEffetGlobal;
    std::string FRayonUvr, FRayonUvbc, FRayonUva, FRayonVis, FRayonVisIra, FRayonIra, FRayonIr,
        FRayonIrPeau, FRayonGlobal;
    std::vector<std::string> FListeEffetsRayons;
    std::string FTexte;
};

} // namespace lvx
