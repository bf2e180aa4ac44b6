// Where the elements stand in the periodic table that the page draws.

// The place of the element with this atomic number, 1 to 118: [row, column], rows 1 to 7
// for the periods and 9 and 10 for the lanthanides and actinides.
export function tablePlace(atomicNumber) {
  const z = atomicNumber;
  if (z === 1) return [1, 1];
  if (z === 2) return [1, 18];
  if (z <= 4) return [2, z - 2];
  if (z <= 10) return [2, z + 8];
  if (z <= 12) return [3, z - 10];
  if (z <= 18) return [3, z];
  if (z <= 36) return [4, z - 18];
  if (z <= 54) return [5, z - 36];
  if (z <= 56) return [6, z - 54];
  if (z <= 71) return [9, z - 54];
  if (z <= 86) return [6, z - 68];
  if (z <= 88) return [7, z - 86];
  if (z <= 103) return [10, z - 86];
  return [7, z - 100];
}

// The cells that stand in the main table for the lanthanides and actinides: [row, column,
// the atomic numbers they stand for].
export const seriesPlaces = [[6, 3, "57–71"], [7, 3, "89–103"]];
