import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Site } from './site.mjs';

const GEMS = 'gems_button/value';
const GEMS_IN_FIRST_PACK = 90;
const HOSTILE = '\'"\\);window.hacked=1;//</script><img src=x onerror=window.hacked=1>';

const site = new Site();
before(() => site.start());
after(() => site.stop());

/** Runs `play` from the main screen, and holds the page to a clean console. */
function withGame(query, play) {
  return site.visit(query, async tab => {
    await tab.waitFor('the main screen', async () => await tab.find('tabBar') && !await tab.find('loading'));
    await play(tab);
    assert.deepEqual(tab.errors, []);
  });
}

const gemsOn = async tab => Number((await tab.find(GEMS))?.text.replace(/\D/g, ''));
const hasLogged = (tab, text) => tab.waitFor(text, () => tab.log.some(line => line.includes(text)));

test('the loading picture shows the progress of the download', () => site.visit({}, async tab => {
  const percent = async () => parseFloat((await tab.find('loading'))?.text);
  await tab.send('Network.emulateNetworkConditions',
                 { offline: false, latency: 0, downloadThroughput: 4e6, uploadThroughput: -1 });
  const early = await tab.waitFor('some progress', percent);
  await tab.waitFor('more progress', async () => await percent() > early);
  assert.equal(await tab.find('tabBar'), undefined);
  await tab.screenshot('loading');
}));

test('a player logs in from the page and plays a card', context => withGame({ viewer_id: 'fighter' }, async tab => {
  context.diagnostic(`main screen after ${Math.round(await tab.run(() => performance.now()))} ms`);
  await hasLogged(tab, 'authByBrowser');
  await tab.screenshot('main');
  await tab.tap('testBattleButton');
  await tab.tap('askTrain/button');
  const card = await tab.element('card1');
  await tab.waitFor('the card to be played', async () => {
    await tab.stroke(card, { x: card.x, y: card.y - 100 }, { x: card.x, y: card.y - 220 });
    return tab.log.some(line => line.includes('<-OUT-useCard'));
  });
  await tab.frames(20);
  await tab.screenshot('battle');
  assert(!tab.log.some(line => line.includes('cancelUseCard')));
}));

for (const [portal, id] of Object.entries({ VK: 1, 'Mail.ru': 2, Facebook: 3, OK: 4 })) {
  test(`${portal} sells gems, and a hostile user id and name stay text`, () =>
    withGame({ social_id: id, viewer_id: HOSTILE, first_name: HOSTILE }, async tab => {
      const gems = await gemsOn(tab);
      await tab.tap('gems/addIcon');
      await tab.element('shop/gems/priceContainer');
      await tab.stroke((await tab.findAll('shop/gems/priceContainer'))[0]);
      assert.match(await tab.agree(`pay-${id}`), new RegExp(`^${portal}`));
      await tab.waitFor('the gems', async () => await gemsOn(tab) === gems + GEMS_IN_FIRST_PACK);
      assert.equal(await tab.run(() => window.hacked), undefined);
    }));
}

test('a hostile name from a portal stays text where the player may change it', () =>
  withGame({ social_id: 1, viewer_id: HOSTILE, first_name: HOSTILE }, async tab => {
    await tab.tap('settingsButton');
    await tab.tap('changeNameButton');
    assert.equal((await tab.element('textInput')).text, HOSTILE);
    assert.equal(await tab.run(() => window.hacked), undefined);
  }));

test('typed text arrives, and the stored login is encrypted and used again', async () => {
  await withGame({ viewer_id: 'scribe' }, async tab => {
    await tab.tap('settingsButton');
    await tab.tap('changeNameButton');
    await tab.tap('textInput');
    await tab.send('Input.insertText', { text: 'Ёж' });
    await tab.waitFor('the typed text', async () => (await tab.shown()).some(each => each.text?.includes('Ёж')));

    const stored = await tab.run(async () => {
      const done = request => new Promise(resolve => (request.onsuccess = () => resolve(request.result)));
      const database = await done(indexedDB.open('gullhaven/3/scribe'));
      const entries = await done(database.transaction('documents').objectStore('documents').getAll());
      return entries.map(each => each.sealed ? new TextDecoder().decode(each.sealed) : each.extractable);
    });
    assert.equal(stored[0], false, 'the key can be exported');
    assert(stored.length > 1 && !stored.join().includes('authKey'));
  });
  // The page has a new key by now, so the stored one is refused first.
  await withGame({ viewer_id: 'scribe' }, tab =>
    assert.equal(tab.log.filter(line => line.endsWith('<-OUT-userAuth')).length, 2));
});
