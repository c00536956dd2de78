// The spectrum of a source type weighted into the effective value of every hazard domain,
// through an optional filter in front of the source and an optional eye protection filter.
#pragma once

#include "hazard/Domaines.hpp"
#include "hazard/RcRayonnement.hpp"
#include "hazard/TDomaine.hpp"
#include "hazard/TabEff.hpp"

#include <cstdint>
#include <memory>

namespace lvx {

class TSpectre {
public:
    // Weights with a table already read (the program's context holds the installation's),
    // selects the regulation, sets both filters to full transmission and computes the effective
    // values.
    TSpectre(const RcRayonnement& rayonnement_source, const TabEff& tables);

    // Takes a new record: values of the ranges the spectrum does not cover come from S_Domaine.
    // Throws ErreurLvx when Nval lies outside 1 .. 841.
    void init(const RcRayonnement& rayonnement_source);

    void initRefVLE(TypeRefVLE referentiel_VLE);
    TypeRefVLE getRefVLE() const { return FRefVLE; }

    // Full transmission, or a new filter replacing the previous one (a transmission per sample of
    // the same wavelength grid; only Valeur is used). Each recomputes the effective values.
    void filtreSourceEgal1();
    void filtreProtectOeilEgal1();
    void ajouteFiltreSource(const RcRepart_spect& filtre_ajoute);
    void ajouteFiltreProtectOeil(const RcRepart_spect& filtre_ajoute);

    // Weighted sums over each domain's band (trapezoidal weights on the uneven grid). Walks the
    // samples once and allocates nothing.
    void calculeValeursEfficaces();

    const RcRepart_spect& getSpectreSource() const { return FSPSourceEcl; }
    const RcRepart_spect& getSpectreSourceLuminance() const { return FSPSourceLum; }
    const RcRepart_spect& getSpectreFiltreSource() const { return FSPFiltreSource; }
    const RcRepart_spect& getSpectreFiltreProtectOeil() const { return FSPFiltreProtectOeil; }
    // The record with the current effective values in S_Domaine, each domain taken from the
    // container of its quantity.
    RcRayonnement getSRayonnement() const;
    bool getTousLesSpectreOk() const { return FSpectralUv && FSpectralVis && FSpectralIr; }

    // Effective values of the irradiance-type domains (Uvr, Uvbc, Uva, Vis_E, Ir, IrPeau,
    // Lumineux_E) and of the radiance-type ones (Vis_L, VisIra, Ira, Lumineux_L), in the
    // measurement configuration.
    const TDomaine& getEclairement() const { return FEclairement; }
    const TDomaine& getLuminance() const { return FLuminance; }
    std::int32_t getNbValeurs() const { return FNbValeurs; }
    const TabEff& getTablesEfficacite() const { return FTablesEffSpectrales; }

private:
    // The sums of one pass over the samples, before they go into the two containers.
    struct Sommes {
        double eUvr = 0, eUvbc = 0, eUva = 0, eVis = 0, eIrPeau = 0, eIr = 0, eLum = 0;
        double lVis = 0, lVisIra = 0, lIra = 0, lLum = 0;
    };
    Sommes sommes() const;
    void pose(const Sommes& s);
    // The sums of the current pair of filters: taken from the memo of filtered sums when the
    // same pair was met before, else walked and kept there.
    Sommes sommesFiltrees();
    // A memo of its own from now on: the spectrum or the framework changed.
    void nouveauMemoFiltres();

    bool FSpectralUv = false;
    bool FSpectralVis = false;
    bool FSpectralIr = false;
    std::int32_t FNbValeurs = 0;
    TabEff FTablesEffSpectrales;
    RcRepart_spect FSPSourceEcl;
    RcRepart_spect FSPSourceLum;
    RcRepart_spect FSPFiltreSource;
    RcRepart_spect FSPFiltreProtectOeil;
    TypeRefVLE FRefVLE = TypeRefVLE::Reglement;
    TDomaine FEclairement;
    TDomaine FLuminance;
    // The sums without any filter, kept from the last time both filters were full transmission:
    // a filter selection puts a filter on and takes it off thousands of times, and taking it off
    // gives these back instead of walking the samples again. Forgotten when the spectrum or the
    // framework changes.
    bool FFiltreSourceUnite = true;
    bool FFiltreOeilUnite = true;
    bool FSansFiltreConnu = false;
    Sommes FSansFiltre;
    // The sums of the filter pairs met so far, for this spectrum and framework: a filter
    // selection tries the same catalogue filters on the copies of a source again and again (one
    // copy per location, per pass, per filter tried), and the copies share this memo. Guarded
    // for the locations searched on several threads.
    struct MemoFiltres;
    std::shared_ptr<MemoFiltres> FMemoFiltres;
};

} // namespace lvx
