// Stand-ins for the script clients of the four portals: as much of each as the game calls, and no more.
// `install` sets the portal's globals, and may give the game's `getparams`.
import { confirm, pay } from './dialogs.js';

const game = () => document.getElementById('gamecontent');
const later = (callback, ...values) => setTimeout(() => callback?.(...values));
const invite = portal => confirm(portal, 'Invite your friends to the game?');

/** Listeners by event name. */
function events() {
  const listeners = new Map();
  return {
    listen: (name, listener) => listeners.set(name, listener),
    fire: (name, value) => listeners.get(name)?.(value),
  };
}

function installVk(user, backend) {
  const answers = {
    'users.get': [{ uid: user.id, first_name: user.firstName }],
    'friends.getAppUsers': [],
    'groups.isMember': { member: 0 },
    getUserBalance: 0,
    getUserSettings: 0,
  };
  const boxes = {
    showOrderBox: ({ item }) => pay(backend, 'VK', `Item ${item}`, item),
    showInviteBox: () => invite('VK'),
  };
  window.VK = {
    addCallback: events().listen,
    callMethod: (name, ...values) => void boxes[name]?.(...values),
    api(method, parameters, callback) {
      if (method === 'wall.post') confirm('VK', parameters.message, 'Post').then(yes => yes && callback({ response: 1 }));
      else later(callback, { response: answers[method] });
    },
  };
}

function installMailRu(user, backend) {
  const { listen, fire } = events();
  const names = ['friendsInvitation', 'paymentDialogStatus', 'incomingPayment'];
  async function showDialog({ service_id: id, service_name: product, mailiki_price: price }) {
    fire('paymentDialogStatus', { status: 'opened' });
    if (await pay(backend, 'Mail.ru', `${product} for ${price}`, id)) fire('incomingPayment', { status: 'success' });
    fire('paymentDialogStatus', { status: 'closed' });
  }
  async function post({ text }) {
    game().mailruStreamPublish({ status: await confirm('Mail.ru', text, 'Post') ? 'publishSuccess' : 'closed' });
  }
  window.mailru = {
    events: { listen },
    app: {
      events: Object.fromEntries(names.map(name => [name, name])),
      friends: { invite: () => void invite('Mail.ru').then(() => fire('friendsInvitation', { status: 'closed' })) },
      payments: { showDialog },
      utils: { setHeight() {} },
    },
    common: {
      friends: { getAppUsers: callback => later(callback, []) },
      stream: { post },
      users: {
        getBalance: callback => later(callback, { balance: 0 }),
        getInfo: callback => later(callback, [{ uid: user.id, first_name: user.firstName }]),
      },
    },
  };
  window.mailruBridge = { init: elementId => later(document.getElementById(elementId).mailruReady) };
}

function installFacebook(user, backend) {
  async function purchase({ product }) {
    const paid = await pay(backend, 'Facebook', product, /facebook_(\d+)\.html$/.exec(product)?.[1]);
    return paid ? { status: 'complete' } : {};
  }
  const post = async ({ description }) => ({ posted: await confirm('Facebook', description, 'Post') });
  window.FB = {
    ui: (dialog, callback) => void (dialog.method === 'pay' ? purchase : post)(dialog).then(callback),
    api: (path, ...rest) =>
      later(rest.at(-1), path.startsWith('me?') ? { id: user.id, first_name: user.firstName } : { data: [] }),
  };
}

function installOk(user, backend) {
  const report = method => agreed => game().okCallback(method, agreed ? 'ok' : 'cancel', '');
  window.okClient = {
    setKeys() {},
    sign: (parameters, forceSessionKey, format) => ({ ...parameters, format, sig: 'practice' }),
    connect: () => later(game().okConnected),
    showPayment: (name, description, code, price) =>
      void pay(backend, 'OK', `${name} for ${price}`, code).then(report('showPayment')),
    showConfirmation: (method, text) => void confirm('OK', text).then(report('showConfirmation')),
    showInvite: () => void invite('OK').then(report('showInvite')),
  };

  // The game asks this portal about its user by HTTP, and there is only the page to answer.
  const apiServer = `${location.origin}/ok/`, realFetch = window.fetch;
  const answer = document.implementation.createDocument(null, 'users');
  const entry = answer.documentElement.appendChild(answer.createElement('user'));
  entry.appendChild(answer.createElement('uid')).append(user.id);
  entry.appendChild(answer.createElement('first_name')).append(user.firstName);
  window.fetch = async (url, options) =>
    String(url).startsWith(apiServer) ? new Response(new XMLSerializer().serializeToString(answer))
                                      : realFetch(url, options);
  return encodeURIComponent(`api_server=${apiServer}&application_key=practice&apiconnection=practice`);
}

/** The ids are the game's `social_id`. */
export const PORTALS = [
  { id: '3', name: 'Facebook', install: installFacebook },
  { id: '1', name: 'VK', install: installVk },
  { id: '2', name: 'Mail.ru', install: installMailRu },
  { id: '4', name: 'OK', install: installOk },
];
