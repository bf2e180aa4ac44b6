// The Polish names of the elements, the page's one table of them.

// Lower case, as Polish writes them, in order of atomic number: entry i names the element
// of the converter's symbol entry i, so 0 is hydrogen and 117 oganesson.
export const elementNames = Object.freeze([
  "wodór", "hel", "lit", "beryl", "bor", "węgiel", "azot", "tlen", "fluor", "neon",
  "sód", "magnez", "glin", "krzem", "fosfor", "siarka", "chlor", "argon", "potas", "wapń",
  "skand", "tytan", "wanad", "chrom", "mangan", "żelazo", "kobalt", "nikiel", "miedź", "cynk",
  "gal", "german", "arsen", "selen", "brom", "krypton", "rubid", "stront", "itr", "cyrkon",
  "niob", "molibden", "technet", "ruten", "rod", "pallad", "srebro", "kadm", "ind", "cyna",
  "antymon", "tellur", "jod", "ksenon", "cez", "bar", "lantan", "cer", "prazeodym", "neodym",
  "promet", "samar", "europ", "gadolin", "terb", "dysproz", "holm", "erb", "tul", "iterb",
  "lutet", "hafn", "tantal", "wolfram", "ren", "osm", "iryd", "platyna", "złoto", "rtęć",
  "tal", "ołów", "bizmut", "polon", "astat", "radon", "frans", "rad", "aktyn", "tor",
  "protaktyn", "uran", "neptun", "pluton", "ameryk", "kiur", "berkel", "kaliforn", "einstein", "ferm",
  "mendelew", "nobel", "lorens", "rutherford", "dubn", "seaborg", "bohr", "has", "meitner", "darmsztadt",
  "roentgen", "kopernik", "nihon", "flerow", "moskow", "liwermor", "tenes", "oganeson",
]);

// The name of symbol entry index; undefined outside 0 to 117.
export function elementName(index) {
  return elementNames[index];
}
