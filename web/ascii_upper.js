// Case as the converter sees it.

// text with a to z upper-cased and every other character as it is, as the converter
// upper-cases its text. toUpperCase would also change letters that the converter keeps, and
// some of them into two ("ß" into "SS").
export function asciiUpper(text) {
  return text.replace(/[a-z]+/g, (letters) => letters.toUpperCase());
}
