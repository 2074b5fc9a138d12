// The roads through the game that the browser tests walk, screen by screen, with the key
// objects each screen must show (as the desktop window tests name them).
'use strict';

const { pause } = require('./wait');

const mainMenuKeys = ['backgroundPaper', 'localChamps', 'nationalGreyed', 'worldGreyed', 'statsButton', 'soundButton',
  'musicButton'];
const matchKeys = ['attackButton', 'defendButton', 'specialButton', 'pauseButton'];

const two = (n) => String(n).padStart(2, '0');

// From the first menu of a first visit to bout 1's match, through its tutorial and poster.
// quietPosterMs: instead of photographing the poster, leave the page alone that long (a
// benchmark times the frames meanwhile, and a screenshot would cost the page frames).
async function toMatch(j, { firstFramePatienceMs = 180000, compare = null, quietPosterMs = 0 } = {}) {
  await j.screen('01-main-menu', mainMenuKeys, firstFramePatienceMs);
  if (compare) await compare('01-main-menu');
  await j.tap('localChamps');
  await j.screen('02-bout-selection', ['backgroundPaper', 'championship', 'backButton', 'boutButtons1', 'blankFaces2',
    'blankFaces20']);
  if (compare) await compare('02-bout-selection');

  // Bout 1 leads through the tutorial: eleven pages, each turned by a tap.
  await j.tap('boutButtons1');
  for (let page = 1; page <= 11; page += 1) {
    if (page > 1) await j.tap('pageButton');
    const keys = [`tutorialPages${page}`, 'pauseButton', 'lowerBanner', 'topBanner'];
    if (page >= 5) keys.push('attackButton');
    if (page === 6 || page === 7) keys.push('playerFirstRowIcon');
    if (page === 8) keys.push('playerFirstRowSecondIcon');
    if (page >= 10) keys.push('enemyActionBackground1', 'enemyActionBackground2');
    await j.screen(`03-tutorial-page${two(page)}`, keys);
    if (compare && page === 1) await compare('03-tutorial-page01');
  }

  // The poster stands three seconds, then the match begins by itself: a screenshot that
  // comes too late for it on a busy machine is noted, and the match must still come.
  await j.tap('pageButton');
  if (quietPosterMs > 0) {
    await pause(quietPosterMs);
  } else {
    await j.screen('04-poster', ['background', 'posterHead', 'playerFace', 'enemyFace'], 2500, { mayMiss: true });
  }
  const atMatch = await j.advance(3000);
  if (atMatch.scene !== 'game') throw new Error(`the twin's poster led to '${atMatch.scene}', not the match`);
  // The round banner comes at 1000 ms and goes at 2700 ms; the buttons wake with its end.
  await j.advance(3200);
  await j.screen('05-match-hint', ['hint1', 'newMoveOK', ...matchKeys, 'bottomPaperBackground', 'starBanner'], 60000);
  await j.tap('newMoveOK', 600);
  await j.screen('06-match', matchKeys);
  if (compare) await compare('06-match', ['enemySprite']);
}

// Bout 1 is won in the player's first turn: two jabs, the once-a-match punch and the
// once-a-round one, all to the head (1 + 1 + 5 + 3 against 9 health). No roll is left to
// chance (each row's damage is one number) and the opponent never plays, so the twin keeps
// in step with the page.
// compare: as for toMatch; the knocked-out opponent lies still, so the won match is compared whole.
async function winBoutOne(j, { compare = null } = {}) {
  const rows = [3, 3, 1, 2];
  for (let i = 0; i < rows.length; i += 1) {
    const row = rows[i];
    const n = two(7 + 3 * i);
    await j.tapUntil('attackButton', `${n}-attack-rows`, [`playerRowButtons${row}`, `playerAttackIcons${row}`]);
    await j.tap(`playerRowButtons${row}`, 600);
    await j.screen(`${two(8 + 3 * i)}-target`, ['targetBackground', 'targetPicture', 'targetCrossButton']);
    await j.tap('headButton', 600);
    if (i < rows.length - 1) {
      await j.advance(2500); // the damage star drifts away, the opponent stands again
      await j.screen(`${two(9 + 3 * i)}-after-punch`, ['attackButton', 'pauseButton']);
    }
  }
  // The knockout: the result comes a second later.
  await j.advance(1500);
  await j.screen('19-won', ['wonMatchOK'], 30000);
  if (compare) await compare('19-won');
  await j.tap('wonMatchOK', 600);
}

module.exports = { toMatch, winBoutOne, mainMenuKeys, matchKeys };
