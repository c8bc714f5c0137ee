#pragma once

// Why a fertilization calculation stopped before writing anything: which
// lookup found nothing or which input was missing, and for which nutrient
// (`none` when the reason concerns no single nutrient). The form turns it
// into a message.
struct CalculationFailure {
    enum class Nutrient { none, nitrogen, phosphorus, potassium };
    enum class Reason {
        noCropTable,           // the record has no crop interpretation table
        noCrop,                // the crop table names no crop
        noNutrientTable,       // the crop table has no table of the nutrient
        noTextureClass,        // the analysis has no recognised texture class
        noRange,               // no range of the table holds the clay midpoint or the CTC
        noCriticalClass,       // no class of the table is flagged critical
        noCell,                // no cell for the critical class and the range found
        noSoilContent,         // the analysis lacks the nutrient's value
        noTargetContent,       // the cell found has no upper content
        noSourceContent,       // a source in the system lacks the content it needs
        noOrganicMatter,       // an organic source lacks its organic-matter share
        noNeed,                // a need the system solves for is missing
        noExportRow,           // a maintenance without the crop's export row
        noExportAmount,        // the export row lacks the nutrient's amount
        noExportUnit,          // the export row lacks the nutrient's unit
        noYield,               // a maintenance without an expected yield
    };

    Reason reason;
    Nutrient nutrient = Nutrient::none;

    bool operator==(const CalculationFailure&) const = default;
};
