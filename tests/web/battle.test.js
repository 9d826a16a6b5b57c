// A whole battle played with touches on the cards and the field; its result is stored, and the
// page opened again shows the stored gold and wins.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { Browser, shoot, tapOn as tap, Visit } from './harness.js';
import { battle, deckChoice, menu } from './places.js';

// The value of an "ok int N" answer.
const intOf = (answer) => Number(/^ok int (-?\d+)$/.exec(answer)?.[1] ?? NaN);

const battleVisit = new Visit([
  'wait 3.5',
  ['goldBefore', 'prefs gold'],
  ['winsBefore', 'prefs wins'],
  tap(menu.battle),
  'wait 1',
  ['deckWindow', 'active DeckWindow'],
  shoot('deck-choice'),
  tap(deckChoice.deck2),
  'wait 1',
  ['chosenDeck', 'prefs chosenDeck'],
  tap(deckChoice.fight),
  'wait 2.5',
  ['scene', 'scene'],
  ['dialBefore', 'text TextIndicator'],
  tap(battle.cards[2]),
  'wait 0.5',
  ['dialAfter', 'text TextIndicator'],
  'wait 26',
  shoot('battle'),
  ['lockedBefore', 'active LightningStrikeLock'],
  // An armed spell waits about a second for the field: the taps follow each other quickly.
  { act: tap(battle.lightning), pause: 16 },
  ['armed', 'active SpellHint'],
  { act: tap(battle.field), pause: 16 },
  ['armedAfterField', 'active SpellHint'],
  ['lockedAfter', 'active LightningStrikeLock'], // the spell bar paid for it
  tap(battle.cards[3]),
  'wait 2',
  tap(battle.cards[4]),
  'wait 440',
  ['result', 'active FightResult'],
  ['title', 'text ResultTitle'],
  ['reward', 'text rewardAmount'],
  ['goldAfter', 'prefs gold'],
  ['winsAfter', 'prefs wins'],
  shoot('battle-result'),
  'wait 1', // the tab is closed one second after the result
]);

const reloadVisit = new Visit([
  'wait 6.5', // the splash, then the gold counter runs up to the balance
  ['scene', 'scene'],
  ['menuGold', 'text MenuGoldText'],
  ['gold', 'prefs gold'],
  ['wins', 'prefs wins'],
  shoot('menu-after-battle'),
  tap(menu.profile),
  'wait 1',
  ['profileGold', 'text gold'],
  ['profileWins', 'text wins'],
  shoot('profile-after-battle'),
]);

describe('a battle played with touches', () => {
  let browser;
  let tab;
  let result;
  before(async () => {
    const scripts = { 'battle.script': battleVisit.script, 'reload.script': reloadVisit.script };
    browser = await Browser.start({ scripts });
    tab = await browser.open('battle.script');
  });
  after(() => browser?.close());

  test('the cards, the spell and the field answer taps, and the result is stored', { timeout: 3600000 }, async () => {
    const a = await battleVisit.run(tab, 1800000);
    assert.equal(a.deckWindow, 'ok true', 'the battle button opens the deck choice');
    assert.equal(a.chosenDeck, 'ok int 2', 'the second deck is chosen');
    assert.equal(a.scene, 'ok Battle Arena2');
    const dial = (answer) => Number(answer.slice(3));
    assert.ok(dial(a.dialAfter) < dial(a.dialBefore), `the card is paid from the dial: ${a.dialBefore} -> ${a.dialAfter}`);
    assert.deepEqual(
      [a.lockedBefore, a.armed, a.armedAfterField, a.lockedAfter],
      ['ok false', 'ok true', 'ok false', 'ok true'],
      'the spell arms, is cast on the field and paid',
    );
    assert.equal(a.result, 'ok true', 'the result shows');
    const won = a.title === 'ok VICTORY';
    assert.ok(won || a.title === 'ok DEFEAT', a.title);
    const reward = Number(/^ok ([+-]?\d+)$/.exec(a.reward)?.[1]);
    assert.equal(intOf(a.goldAfter), intOf(a.goldBefore) + reward, 'the reward is paid into the gold');
    assert.equal(intOf(a.winsAfter), intOf(a.winsBefore) + (won ? 1 : 0), 'a victory counts a win');
    result = { gold: intOf(a.goldAfter), wins: intOf(a.winsAfter) };
    assert.deepEqual(tab.pageErrors, []);
  });

  test('the page opened again shows the stored gold and wins', { timeout: 600000 }, async (t) => {
    if (!result) return t.skip('no battle result to look for');
    // Opened again one second after the result, as a player closing the tab would.
    await tab.reload('reload.script');
    const a = await reloadVisit.run(tab);
    assert.equal(a.scene, 'ok Main Menu');
    assert.deepEqual([a.gold, a.wins], [`ok int ${result.gold}`, `ok int ${result.wins}`], 'the store kept them');
    assert.equal(a.menuGold, `ok ${result.gold}`, 'the menu shows the gold');
    assert.deepEqual([a.profileGold, a.profileWins], [`ok ${result.gold}`, `ok ${result.wins}`], 'the profile shows them');
  });
});
