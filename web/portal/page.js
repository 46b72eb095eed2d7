// A page such as a portal would serve: it knows its user, logs him in, and starts the game with what it has learnt.
// Its own address may give social_id, viewer_id, first_name, host and port.
import { startGame } from '../game/start.js';
import { Backend } from './backend.js';
import { PORTALS } from './clients.js';

const query = new URLSearchParams(location.search);
const portal = PORTALS.find(each => each.id === query.get('social_id')) ?? PORTALS[0];
const user = { id: query.get('viewer_id') || '1', firstName: query.get('first_name') ?? 'Sailor' };
const host = query.get('host') ?? location.hostname, port = query.get('port') ?? location.port;

const form = document.querySelector('form');
form.social_id.append(...PORTALS.map(each => new Option(each.name, each.id, false, each === portal)));
form.viewer_id.value = user.id;

const status = document.getElementById('status');
const say = text => Object.assign(status, { textContent: text, hidden: !text });

try {
  const backend = new Backend(host, port);
  const login = await backend.logIn(`${portal.name}:${user.id}`);
  const getparams = portal.install(user, backend) ?? '';
  await startGame({ host, port, auth_data: JSON.stringify(login), social_id: portal.id, viewer_id: user.id, getparams },
                  { started: () => say(''), ended: () => say('The game has ended. Load the page again to play on.') });
} catch (error) {
  say(error.message);
  throw error;
}
