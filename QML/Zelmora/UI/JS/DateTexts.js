.pragma library

// Dates as the chosen language writes them (a code of the language setting);
// English keeps each screen's own form.

function isEnglish(language) {
    return !language || language === "en"
}

// The locale that writes the language's dates; English as in the US.
function locale(language) {
    return Qt.locale(isEnglish(language) ? "en_US" : language)
}

// A date in the English format given, else in the language's own long or
// short form (Locale.LongFormat, Locale.ShortFormat).
function dateText(date, language, englishFormat, ownForm) {
    return date.toLocaleDateString(locale(language), isEnglish(language) ? englishFormat : ownForm)
}
