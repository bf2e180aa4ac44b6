// The table of Polish element names: anchors that a name left out, doubled or moved would
// shift, across every block of the table.
import {test} from "node:test";
import assert from "node:assert/strict";
import {elementName, elementNames} from "../element_names.js";

test("118 names, frozen, each at its symbol entry (0 is hydrogen)", () => {
  assert.equal(elementNames.length, 118);
  assert.ok(Object.isFrozen(elementNames));
  for (const [index, name] of [
    [0, "wodór"], [6, "azot"], [7, "tlen"], [12, "glin"], [19, "wapń"], [36, "rubid"],
    [42, "technet"], [56, "lantan"], [70, "lutet"], [84, "astat"], [90, "protaktyn"],
    [103, "rutherford"], [111, "kopernik"], [112, "nihon"], [117, "oganeson"],
  ]) {
    assert.equal(elementName(index), name, `entry ${index}`);
  }
});
